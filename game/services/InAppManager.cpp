/*
 * Sells the products of the in-app table through the platform's billing service and gives the
 * player what was bought. The store must be started first: its controller arrives in a callback,
 * and until then no product is found and no purchase can begin. Each delivered order goes through
 * ProcessPurchase, which grants it by the buyer's callback or by the table, notes its id and
 * flushes the records before it reports completion. Two timed waits, for the start and for a
 * purchase, are watched in onFrame.
 */
#include "game/services/InAppManager.h"

#include "framework/core/Culture.h"
#include "framework/core/SystemHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/UIMessages.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace Glimmerstep {

using Platform::Product;
using Platform::PurchaseProcessing;

namespace {

std::string titleOf(const InAppRow& row) {
    // A row without a reward item gets the title for removing ads.
    if (row.RewardItemId <= 0)
        return StringHelper::get(eString::NoAds);
    const std::string name = StringHelper::get(tableRow<RewardItemRow>(row.RewardItemId)->nameId);
    // The count appears only from 2 up: a count of 1 gives the bare name, and 50 gives the name
    // followed by "× 50".
    return row.ItemCount > 1 ? fmt::format("{} × {}", name, Culture::groupDigits(row.ItemCount)) : name;
}

std::vector<Product> listProducts() {
    constexpr int kCentsPerDollar = 100;
    std::vector<Product> products;
    for (const InAppRow& row : table<InAppTable>()) {
        Console::trace("IAP addProduct {0}", row.productId);
        // Prices are whole cents: 499 becomes "$4.99". The padding to two digits keeps 1005 from
        // reading "$10.5" instead of "$10.05".
        products.push_back(
            {row.productId, titleOf(row),
             fmt::format("${}.{:02}", row.StorePrice / kCentsPerDollar, row.StorePrice % kCentsPerDollar)});
    }
    return products;
}

/// The orders whose goods the player has, newest last, kept with the player's records so that the two are stored
/// together. The store hears of a grant only after that, so an order that it delivers again may already be granted.
constexpr std::string_view kGrantedOrdersKey = "GrantedOrders";
/// Far more than the store can have delivered and not yet heard of.
constexpr std::size_t kGrantedOrdersKept = 100;

std::vector<std::string> grantedOrders() {
    // A missing or unreadable record counts as an empty list.
    return Json::tryRead<std::vector<std::string>>(platform().preferences().getString(kGrantedOrdersKey, "[]"))
        .value_or(std::vector<std::string>());
}

void noteGranted(const std::string& orderId) {
    std::vector<std::string> orders = grantedOrders();
    orders.push_back(orderId);
    // The oldest ids go first: with 101 entries, the one at the front is erased and 100 remain.
    if (orders.size() > kGrantedOrdersKept)
        orders.erase(orders.begin(), orders.end() - kGrantedOrdersKept);
    platform().preferences().setString(kGrantedOrdersKey, Json::write(orders));
}

/// A product that this version does not know stays with the store, for one that does.
PurchaseProcessing grantFromRow(const std::string& productId) {
    const InAppRow* row = table<InAppTable>().getRowByProductId(productId);
    if (!row) {
        Console::warning("IAP unknown product {0}", productId);
        return PurchaseProcessing::Pending;
    }
    // These checks do not exclude one another, so one row can set a lasting flag and also give its
    // reward item.
    if (row->id == InAppRow::kNoAds)
        GameAdsManager::Instance().noAds();
    if (row->id == InAppRow::kStarPack)
        User::Instance().userUserData().setIsPurchaseStar(true);
    if (row->RewardItemId > 0)
        postMsg<MsgAcquireItemMessageWindow>(row->RewardItemId, row->ItemCount);
    return PurchaseProcessing::Complete;
}

} // namespace

void InAppManager::initialize() {
    // Nothing happens while the store is ready or a start is under way, so getLocalizedInfo and
    // onFrame can call this freely.
    if (isInitialized() || m_starting.isWaiting())
        return;
    std::vector<Product> products = listProducts();
    // The wait begins before the start is requested, so that an answer given at once still ends
    // it.
    m_starting.begin(kStartSeconds);
    platform().billing().start(
        std::move(products),
        {.initialized = guarded(*this, std::bind_front(&InAppManager::OnInitialized, this)),
         .initializeFailed = guarded(*this, std::bind_front(&InAppManager::OnInitializeFailed, this)),
         .purchased =
             [self = Ref(this)](const Platform::Order& order) {
                 // This callback has to return a result, so it checks the reference itself. With
                 // the manager gone it answers Pending, which leaves the order with the store.
                 return self ? self->ProcessPurchase(order) : PurchaseProcessing::Pending;
             },
         .purchaseFailed = guarded(*this, std::bind_front(&InAppManager::OnPurchaseFailed, this))});
}

InAppManager::LocalizedInfo InAppManager::getLocalizedInfo(const std::string& productId) {
    Console::trace("IAP getLocalizedInfo {0}", productId);
    if (const Product* product = findProduct(productId))
        return {product->title, product->price};
    // The caller gets empty texts this time, and has to ask again once the store has started.
    if (SystemHelper::isInternetReachable())
        initialize();
    return {};
}

void InAppManager::buy(const std::string& productId, Action callback) {
    if (!SystemHelper::isInternetReachable())
        return postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotConnectNetWork));
    // A second purchase is ignored while one is open, and its callback is dropped without being
    // called.
    if (isPurchasing())
        return;
    const Product* product = findProduct(productId);
    if (!product || !product->isAvailable)
        return Console::trace("IAP store failed buy {0}", productId);

    // The purchase is recorded before the store is asked, because the answer is matched against
    // this record.
    m_purchase = Purchase{productId, std::move(callback)};
    m_answer.begin(kAnswerSeconds);
    m_storeController->purchase(productId);
}

void InAppManager::onFrame() {
    // Only a trace is written. The record stays, so a late answer still finds its callback.
    if (m_answer.hasRunOut() && m_purchase)
        Console::trace("IAP no answer yet for {0}", m_purchase->productId);
    // A late answer to the start that has run out is still taken.
    if (m_starting.hasRunOut()) {
        Console::trace("IAP no answer to the start");
        // Without a network no new start is made here. A later getLocalizedInfo can make one.
        if (SystemHelper::isInternetReachable())
            initialize();
    }
}

void InAppManager::onAppPause(bool isPaused) {
    m_answer.onAppPause(isPaused);
    m_starting.onAppPause(isPaused);
}

void InAppManager::OnInitialized(Platform::StoreController& controller) {
    Console::trace("IAP OnInitialized");
    m_starting.end();
    m_storeController = &controller;
}

void InAppManager::OnInitializeFailed(Platform::StoreFailure reason) {
    Console::trace("IAP OnInitializeFailed {0}", nameOf(reason));
    m_starting.end();
    // A purchase that was still open is dropped with its callback uncalled.
    m_purchase.reset();
    m_answer.end();
}

PurchaseProcessing InAppManager::ProcessPurchase(const Platform::Order& order) {
    // Taking the record out at once means that its callback can run only once. An order for
    // another product, such as one delivered again while the player buys something else, leaves
    // the open purchase in place and is granted from the table.
    const std::optional<Purchase> purchase =
        isBuying(order.productId) ? std::exchange(m_purchase, std::nullopt) : std::nullopt;
    if (purchase)
        m_answer.end();
    // This check comes before any grant, so that an order delivered twice gives its goods once.
    if (const std::vector<std::string> granted = grantedOrders();
        std::ranges::find(granted, order.id) != granted.end()) {
        Console::trace("IAP order {0} of {1} was granted before", order.id, order.productId);
        return PurchaseProcessing::Complete;
    }

    Platform::Preferences& preferences = platform().preferences();
    // The batch spans both the grant and the note of the order id, as the two belong together in
    // storage.
    const Platform::Preferences::Batch whole(preferences);
    // When there is a callback, it alone gives the goods and the table is not used. The table
    // serves orders that nobody waits for, and purchases made without a callback.
    if (!purchase || !purchase->callback) {
        // Returning before noteGranted keeps the unknown order off the granted list, so it can
        // still be granted later.
        if (grantFromRow(order.productId) == PurchaseProcessing::Pending)
            return PurchaseProcessing::Pending;
    } else {
        purchase->callback();
    }
    noteGranted(order.id);
    // The store forgets the order once it hears that it is complete, so the goods must be on disk first. Until they
    // are, it delivers the order again at every start.
    return preferences.flush() ? PurchaseProcessing::Complete : PurchaseProcessing::Pending;
}

void InAppManager::OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailure reason) {
    Console::trace("IAP OnPurchaseFailed {0}, resion {1}", productId, nameOf(reason));
    // A failure reported for another product must not end the open purchase.
    if (isBuying(productId)) {
        m_purchase.reset();
        m_answer.end();
    }
}

const Product* InAppManager::findProduct(const std::string& productId) const {
    // Null means either that the store has not started or that it does not know the id. The
    // callers use the pointer at once and do not keep it.
    if (!m_storeController)
        return nullptr;
    const std::vector<Product>& products = m_storeController->products();
    const auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

} // namespace Glimmerstep
