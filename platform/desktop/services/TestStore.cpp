/*
 * Plays a store whose purchases are confirmed on a screen that the game draws. Each confirmed
 * order is written to the file before the game hears of it, and leaves the file only after the
 * game has answered that it is complete. On start, the orders still in the file are delivered
 * again, after the initialized event.
 */
#include "platform/desktop/services/TestStore.h"

#include "platform/desktop/services/JsonFile.h"
#include "platform/services/ServiceScreens.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <random>

namespace Platform {

namespace {

constexpr const char* kUnconsumedKey = "unconsumed";
constexpr const char* kOrderKey = "order";
constexpr const char* kProductKey = "product";

std::string newOrderId() {
    std::random_device source;
    std::uniform_int_distribution<std::uint32_t> word;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", word(source), word(source), word(source), word(source));
}

/// Earlier files list bare product ids, which get an order id now.
std::vector<Order> readUnconsumed(const std::filesystem::path& file, bool& hasNewIds) {
    nlohmann::json record = readJsonObject(file);
    std::vector<Order> orders;
    // A missing key gives null, which iterates as empty. Entries of any other shape than the two
    // below are skipped.
    for (const nlohmann::json& entry : record[kUnconsumedKey]) {
        if (entry.is_string()) {
            orders.push_back({newOrderId(), entry.get<std::string>()});
            hasNewIds = true;
        } else if (entry.is_object() && entry.value(kOrderKey, nlohmann::json()).is_string() &&
                   entry.value(kProductKey, nlohmann::json()).is_string()) {
            orders.push_back({entry[kOrderKey].get<std::string>(), entry[kProductKey].get<std::string>()});
        }
    }
    return orders;
}

} // namespace

void TestStore::start(std::vector<Product> products, StoreEvents events) {
    if (products.empty())
        return events.initializeFailed(StoreFailure::NoProductsAvailable);

    m_isAsking = false;
    m_products = std::move(products);
    m_events = std::move(events);
    m_events.initialized(*this);

    bool hasNewIds = false;
    // The loop below needs this copy, since deliver erases from m_unconsumed.
    const std::vector<Order> leftOver = readUnconsumed(m_file, hasNewIds);
    m_unconsumed = leftOver;
    // New ids are saved before delivery, so that a repeated delivery in a later run carries the
    // same id.
    if (hasNewIds)
        save();
    for (const Order& order : leftOver)
        deliver(order);
}

void TestStore::purchase(const std::string& productId) {
    const auto product = std::ranges::find(m_products, productId, &Product::id);
    // Without a screen to ask on, every product counts as unavailable.
    if (product == m_products.end() || !product->isAvailable || !m_slot.screens)
        return m_events.purchaseFailed(productId, PurchaseFailure::ProductUnavailable);
    if (m_isAsking)
        return m_events.purchaseFailed(productId, PurchaseFailure::ExistingPurchasePending);

    // Set before the screen is shown: an answer from inside the call would otherwise be
    // overwritten and block later purchases.
    m_isAsking = true;
    m_slot.screens->showPurchase(*product, [this, productId](bool isConfirmed) {
        // Cleared before any event, so that a handler may start the next purchase.
        m_isAsking = false;
        if (isConfirmed)
            confirm(productId);
        else
            m_events.purchaseFailed(productId, PurchaseFailure::UserCancelled);
    });
}

void TestStore::confirm(const std::string& productId) {
    const Order order{newOrderId(), productId};
    m_unconsumed.push_back(order);
    if (save())
        return deliver(order);
    // An order that could not be written is dropped undelivered, since a crash would lose it.
    m_unconsumed.pop_back();
    m_events.purchaseFailed(productId, PurchaseFailure::PaymentDeclined);
}

// The order must not be an element of m_unconsumed, because erase_if moves elements while it still
// compares with order.id.
void TestStore::deliver(const Order& order) {
    if (m_events.purchased(order) == PurchaseProcessing::Pending)
        return;
    std::erase_if(m_unconsumed, [&](const Order& unconsumed) { return unconsumed.id == order.id; });
    save();
}

bool TestStore::save() const {
    nlohmann::json orders = nlohmann::json::array();
    for (const Order& order : m_unconsumed)
        orders.push_back({{kOrderKey, order.id}, {kProductKey, order.productId}});
    return writeJsonFile(m_file, {{kUnconsumedKey, orders}});
}

} // namespace Platform
