#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A consumable product. The game suggests a title and a price; a store with a catalogue of its own replaces them.
struct Product {
    std::string id;
    std::string title;
    std::string price;
    bool isAvailable = true;
};

/// One payment. The store gives it an id of its own, which comes again with each delivery of the same payment and never
/// with another.
struct Order {
    std::string id;
    std::string productId;
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure { ProductUnavailable, ExistingPurchasePending, UserCancelled, PaymentDeclined };

/// The game's answer to a delivery: a pending purchase is delivered again when the store next starts.
enum class PurchaseProcessing { Complete, Pending };

constexpr std::string_view nameOf(StoreFailure reason) {
    return reason == StoreFailure::PurchasingUnavailable ? "PurchasingUnavailable" : "NoProductsAvailable";
}

constexpr std::string_view nameOf(PurchaseFailure reason) {
    switch (reason) {
    case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailure::UserCancelled: return "UserCancelled";
    case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    }
    return "Unknown";
}

/// A store that has started. It lives as long as its billing service.
class StoreController {
public:
    virtual ~StoreController() = default;

    virtual const std::vector<Product>& products() const = 0;
    /// Ends in one `purchased` or `purchaseFailed` event.
    virtual void purchase(const std::string& productId) = 0;
};

/// What the store reports, on the main thread and possibly from inside the call that caused it.
struct StoreEvents {
    std::function<void(StoreController&)> initialized;
    std::function<void(StoreFailure)> initializeFailed;
    /// Also delivers, right after `initialized`, what was paid for in an earlier run and never completed. The store may
    /// fail to hear the answer (the app ends first), and deliver the order again.
    std::function<PurchaseProcessing(const Order&)> purchased;
    std::function<void(const std::string& productId, PurchaseFailure)> purchaseFailed;
};

/// The store's in-app billing.
class Billing {
public:
    virtual ~Billing() = default;

    virtual void start(std::vector<Product> products, StoreEvents events) = 0;
};

} // namespace Platform
