#pragma once

#include "framework/core/SceneSingleton.h"
#include "game/foundation/Glimmerstep.h"
#include "game/services/ServiceWait.h"
#include "platform/services/Billing.h"

namespace Glimmerstep {

/// The gateway to the store. Every row of the InApp table is a consumable product. Whoever starts a purchase grants
/// its goods; one that arrives with nobody waiting, paid for in an earlier run, is granted from its row. The goods and
/// the note that their order is granted are stored in one transaction before the store hears of it.
class InAppManager : public SceneSingleton<InAppManager> {
public:
    struct LocalizedInfo {
        std::string title;
        std::string price;
    };

    /// How long a purchase may go unanswered with the app in front. An answer that comes later still grants the goods.
    static constexpr float kAnswerSeconds = 30;

    /// How long the store may take to start with the app in front. One that has not answered by then is started again.
    static constexpr float kStartSeconds = 30;

    /// Starts the store, unless it has started or is starting.
    void initialize();
    bool isInitialized() const { return m_storeController != nullptr; }
    /// From the start of a purchase to its answer, or until the store has let the wait run out.
    bool isPurchasing() const { return m_purchase && m_answer.isWaiting(); }

    /// Empty texts for an unknown product and while the store is not ready; asking then tries to start it again.
    LocalizedInfo getLocalizedInfo(const std::string& productId);
    /// `callback` runs once when this product has been paid for, and otherwise never. It must grant the goods even if
    /// the screen that asked has gone by then. Does nothing during another purchase.
    void buy(const std::string& productId, Action callback);

    void onFrame() override;
    void onAppPause(bool isPaused) override;

private:
    struct Purchase {
        std::string productId;
        Action callback;
    };

    void OnInitialized(Platform::StoreController& controller);
    void OnInitializeFailed(Platform::StoreFailure reason);
    /// Grants an order once, however often the store delivers it.
    Platform::PurchaseProcessing ProcessPurchase(const Platform::Order& order);
    void OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailure reason);

    const Platform::Product* findProduct(const std::string& productId) const;
    bool isBuying(const std::string& productId) const { return m_purchase && m_purchase->productId == productId; }

    Platform::StoreController* m_storeController = nullptr;
    ServiceWait m_starting;
    std::optional<Purchase> m_purchase;
    ServiceWait m_answer;
};

} // namespace Glimmerstep
