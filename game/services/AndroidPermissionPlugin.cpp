/*
 * Asks the platform for the permission and hands the answer to a single stored callback. A check
 * stores the callback, starts a timed wait and sends the question. Either the reply or the end of
 * the wait, noticed in onFrame, then leads to the one method that calls back.
 */
#include "game/services/AndroidPermissionPlugin.h"

#include "engine/core/Runtime.h"
#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "platform/Services.h"
#include "platform/services/Permission.h"

namespace Glimmerstep {

namespace {

struct PendingRequest {
    AndroidPermissionPlugin::Callback PermissionRequestCallBack;
};

// The callback lives in a runtime singleton rather than in the component, so every instance shares
// the one slot.
AndroidPermissionPlugin::Callback& pendingCallback() {
    return Runtime::singleton<PendingRequest>().PermissionRequestCallBack;
}

} // namespace

void AndroidPermissionPlugin::check(Callback callback) {
    pendingCallback() = std::move(callback);
    const Platform::PermissionRequest request{.message = StringHelper::get(eString::PermissionMessage),
                                              .okText = StringHelper::get(eString::Ok),
                                              .settingsText = StringHelper::get(eString::PermissionSetting)};
    // The wait starts before the question goes out, so that even an immediate reply has a wait to
    // end.
    m_answer.begin(kAnswerSeconds);
    // A reply that comes after the wait has run out answers the next request, if any.
    platform().permission().check(request, guarded(*this, [this](const std::string& reply) {
                                      m_answer.end();
                                      PermissionRequestCallbackInternal(reply);
                                  }));
}

void AndroidPermissionPlugin::onFrame() {
    if (!m_answer.hasRunOut())
        return;
    Console::trace("The permission has not been answered");
    PermissionRequestCallbackInternal(Platform::Permission::kDenied);
}

void AndroidPermissionPlugin::PermissionRequestCallbackInternal(const std::string& reply) {
    // The slot is emptied before the callback runs. The callback may therefore start a new check
    // without losing it, and a second reply finds nothing to call.
    callIfSet(std::exchange(pendingCallback(), nullptr), reply == Platform::Permission::kGranted);
}

} // namespace Glimmerstep
