#include "platform/desktop/services/TestStore.h"

#include "platform/desktop/services/JsonFile.h"
#include "platform/services/ServiceScreens.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {

namespace {

constexpr const char* kUnconsumedKey = "unconsumed";

std::vector<std::string> readUnconsumed(const std::filesystem::path& file) {
    nlohmann::json record = readJsonObject(file);
    std::vector<std::string> productIds;
    for (const nlohmann::json& id : record[kUnconsumedKey]) {
        if (id.is_string())
            productIds.push_back(id.get<std::string>());
    }
    return productIds;
}

} // namespace

void TestStore::start(std::vector<Product> products, StoreEvents events) {
    if (products.empty())
        return events.initializeFailed(StoreFailure::NoProductsAvailable);

    m_isAsking = false;
    m_products = std::move(products);
    m_events = std::move(events);
    m_events.initialized(*this);

    const std::vector<std::string> leftOver = readUnconsumed(m_file);
    m_unconsumed = leftOver;
    for (const std::string& productId : leftOver)
        deliver(productId);
}

void TestStore::purchase(const std::string& productId) {
    const auto product = std::ranges::find(m_products, productId, &Product::id);
    if (product == m_products.end() || !product->isAvailable || !m_slot.screens)
        return m_events.purchaseFailed(productId, PurchaseFailure::ProductUnavailable);
    if (m_isAsking)
        return m_events.purchaseFailed(productId, PurchaseFailure::ExistingPurchasePending);

    m_isAsking = true;
    m_slot.screens->showPurchase(*product, [this, productId](bool isConfirmed) {
        m_isAsking = false;
        if (isConfirmed)
            confirm(productId);
        else
            m_events.purchaseFailed(productId, PurchaseFailure::UserCancelled);
    });
}

void TestStore::confirm(const std::string& productId) {
    m_unconsumed.push_back(productId);
    if (save())
        return deliver(productId);
    m_unconsumed.pop_back();
    m_events.purchaseFailed(productId, PurchaseFailure::PaymentDeclined);
}

void TestStore::deliver(const std::string& productId) {
    if (m_events.purchased(productId) == PurchaseProcessing::Pending)
        return;
    m_unconsumed.erase(std::ranges::find(m_unconsumed, productId));
    save();
}

bool TestStore::save() const {
    return writeJsonFile(m_file, {{kUnconsumedKey, m_unconsumed}});
}

} // namespace Platform
