#include "platform/Services.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

namespace Platform {

Services::Parts::Parts() = default;
Services::Parts::Parts(Parts&&) noexcept = default;
Services::Parts::~Parts() = default;

Services::Services(Parts parts) : m_parts(std::move(parts)) {}

Services::~Services() = default;

void Services::update() {
    m_parts.http->update();
}

} // namespace Platform
