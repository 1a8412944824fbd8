/*
 * Owns the platform services and passes the frame update on to the HTTP client, whose callbacks
 * run from there.
 */
#include "platform/Services.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/Billing.h"
#include "platform/services/Gallery.h"
#include "platform/services/GameServices.h"
#include "platform/services/Notifications.h"
#include "platform/services/Permission.h"
#include "platform/services/ServiceScreens.h"
#include "platform/services/Share.h"

namespace Platform {

// These are defined here because destroying the unique_ptr members needs the complete types, which
// the header only declares.
Services::Parts::Parts() = default;
Services::Parts::Parts(Parts&&) noexcept = default;
Services::Parts::~Parts() = default;

Services::Services(Parts parts) : m_parts(std::move(parts)) {}

Services::~Services() = default;

void Services::update() {
    m_parts.http->update();
}

} // namespace Platform
