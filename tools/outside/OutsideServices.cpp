/*
 * Puts a test's controls between the game and the services of the desktop. Some services are
 * wrapped: a call goes through a Gate, which lets it on to the real service, refuses it, holds it
 * back or loses it. The others are replaced outright and only record what they are asked or answer
 * from fields that the test has set. All of them share one OutsideServices by reference, so it
 * must outlive them, and a change that a test makes there applies from the next call on.
 */
#include "tools/outside/OutsideServices.h"

#include "platform/services/Billing.h"
#include "platform/services/Gallery.h"

#include <utility>

namespace Testing {

using namespace Platform;

// Changes the mode first, so that a held call which leads to another one finds the gate open. The
// list is swapped for an empty one before the loop, so a call that is held again while the loop
// runs joins the new list and does not disturb the iteration. Held calls run in the order in which
// they came and are not counted twice.
void Gate::resume() {
    m_mode = Mode::Work;
    for (const auto& work : std::exchange(m_stalled, {}))
        work();
}

// Either runs `failure` before returning or never runs it, so a failure handler may refer to the
// caller's locals. `work` may be kept until much later, so it must own copies of all it needs. A
// call once held can no longer fail: after stall, a call, fail and resume, that call is still
// carried out.
void Gate::pass(std::function<void()> work, const std::function<void()>& failure) {
    ++m_callCount;
    switch (m_mode) {
    case Mode::Work: return work();
    case Mode::Fail: return failure();
    case Mode::Stall: return m_stalled.push_back(std::move(work));
    case Mode::Drop: return;
    }
}

namespace {

constexpr const char* kRefusal = "Refused by the test";

/// A service with the test's controls at hand, in front of the desktop's own.
template <class Service>
class Interceptor : public Service {
public:
    Interceptor(OutsideServices& controls, std::unique_ptr<Service> service)
        : test(controls), real(std::move(service)) {}

protected:
    OutsideServices& test;
    std::unique_ptr<Service> real;
};

// Notes each load before the gate, so refused and held requests are listed too. The refusal
// handlers carry their own copy of the events, which stays valid even if the game destroys the
// advert while it is being told.
class GatedAdvert final : public Advert {
public:
    GatedAdvert(OutsideServices& test, std::string unitId, AdEvents events, std::unique_ptr<Advert> real)
        : m_test(test), m_unitId(std::move(unitId)), m_events(std::move(events)), m_real(std::move(real)) {}

    void load(const AdRequest& request) override {
        m_test.advertRequests.push_back(m_unitId);
        m_test.advertLoad.pass(whileAlive([request](Advert& advert) { advert.load(request); }),
                               [events = m_events] { events.failedToLoad(kRefusal); });
    }

    void show() override {
        m_test.advertShow.pass(whileAlive([](Advert& advert) { advert.show(); }),
                               [events = m_events] { events.failedToShow(kRefusal); });
    }

    bool isLoaded() const override { return m_real->isLoaded(); }
    bool isOnScreen() const override { return m_real->isOnScreen(); }
    void hide() override { m_real->hide(); }

private:
    // A held call must not keep the advert alive, nor touch it once the game has let it go. It
    // therefore holds a weak pointer, and does nothing if the advert is gone by the time the gate
    // resumes.
    std::function<void()> whileAlive(std::function<void(Advert&)> call) const {
        return [weak = std::weak_ptr(m_real), call] {
            if (const auto advert = weak.lock())
                call(*advert);
        };
    }

    OutsideServices& m_test;
    std::string m_unitId;
    AdEvents m_events;
    std::shared_ptr<Advert> m_real;
};

class GatedAdverts final : public Interceptor<Adverts> {
public:
    using Interceptor::Interceptor;

    // Only notes the id; the desktop's own service is not told.
    void initialize(const std::string& appId) override { test.advertAppId = appId; }

    // The real advert gets the game's events too, so what it reports goes straight to the game
    // without passing a gate.
    std::unique_ptr<Advert> createBanner(const std::string& unitId, BannerLayout layout, AdEvents events) override {
        return std::make_unique<GatedAdvert>(test, unitId, events, real->createBanner(unitId, layout, events));
    }

    std::unique_ptr<Advert> createInterstitial(const std::string& unitId, AdEvents events) override {
        return std::make_unique<GatedAdvert>(test, unitId, events, real->createInterstitial(unitId, events));
    }

    std::unique_ptr<Advert> createRewarded(const std::string& unitId, AdEvents events) override {
        return std::make_unique<GatedAdvert>(test, unitId, events, real->createRewarded(unitId, events));
    }
};

// Stands in on both sides: to the game it is the store and its controller, and to the desktop's
// store it is the listener. That way both a purchase and the delivery of its order can be held up.
class GatedBilling final : public Interceptor<Billing>, private StoreController {
public:
    using Interceptor::Interceptor;

    void start(std::vector<Product> listed, StoreEvents events) override {
        // Must come before the handlers below are replaced. Otherwise m_events.purchased would be
        // the handler that calls deliver, and deliver would call itself without end.
        m_events = events;
        events.initialized = [this](StoreController& controller) {
            // The real controller is known from here on, and the game is handed this object in its
            // place, so its purchases go through the gate.
            m_controller = &controller;
            m_events.initialized(*this);
        };
        events.purchased = [this](const Order& order) { return deliver(order); };
        test.storeStart.pass([this, listed, events] { real->start(listed, events); },
                             [this] { m_events.initializeFailed(StoreFailure::PurchasingUnavailable); });
    }

private:
    const std::vector<Product>& products() const override { return m_controller->products(); }

    void purchase(const std::string& productId) override {
        test.purchase.pass([this, productId] { m_controller->purchase(productId); },
                           [&] { m_events.purchaseFailed(productId, PurchaseFailure::PaymentDeclined); });
    }

    // The store needs an answer at once, even when the game does not get the order yet. If the
    // gate works, the game's answer is in place before the return; if it fails, stalls or drops,
    // the store hears Pending. The answer is shared because a held delivery writes to it after
    // this method has returned.
    PurchaseProcessing deliver(const Order& order) {
        const auto answer = std::make_shared<PurchaseProcessing>(PurchaseProcessing::Pending);
        test.delivery.pass([this, order, answer] { *answer = m_events.purchased(order); }, [] {});
        return *answer;
    }

    StoreEvents m_events;
    StoreController* m_controller = nullptr;
};

class GatedGameServices final : public Interceptor<GameServices>, private SavedGames {
public:
    using Interceptor::Interceptor;

    void initialize(Configuration configuration) override { real->initialize(configuration); }
    void setDebugLogEnabled(bool isEnabled) override { real->setDebugLogEnabled(isEnabled); }
    void activate() override { real->activate(); }
    bool isAuthenticated() const override { return real->isAuthenticated(); }
    void showAchievements(std::function<void()> closed) override { real->showAchievements(closed); }
    // Hands out this object, so that opening, reading and writing slots pass the gates below.
    SavedGames& savedGames() override { return *this; }

    void authenticate(std::function<void(bool, const std::string&)> done) override {
        test.signIn.pass([this, done] { real->authenticate(done); }, [&] { done(false, kRefusal); });
    }

    Player localPlayer() const override {
        Player player = real->localPlayer();
        player.imageUrl = test.playerImageUrl;
        return player;
    }

    // The list is read when the work runs, so friends added while the call is held are in the
    // answer.
    void loadFriends(std::function<void(bool, const std::vector<Player>&)> done) override {
        test.friendList.pass([this, done] { done(true, test.friends); }, [&] { done(false, {}); });
    }

    void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) override {
        real->reportScore(score, leaderboardId, done);
    }

    void reportProgress(const std::string& achievementId, double percent, Done done) override {
        real->reportProgress(achievementId, percent, done);
    }

    void showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) override {
        real->showLeaderboard(leaderboardId, closed);
    }

private:
    // The capture copies all arguments, because the references among them may be gone when a held
    // call runs. The same goes for read and commit.
    void open(const std::string& name, Source source, ConflictRule rule, Opened opened) override {
        test.slotOpen.pass([=, this] { real->savedGames().open(name, source, rule, opened); },
                           [&] { opened(false, {}); });
    }

    void read(const SavedGameMetadata& slot, Read done) override {
        test.slotRead.pass([=, this] { real->savedGames().read(slot, done); }, [&] { done(false, ""); });
    }

    // The watcher is told as the game asks, whatever the gate's mode, and hears the outcome just
    // before the game does. A refused write is reported as false; a dropped one is never reported
    // to either.
    void commit(const SavedGameMetadata& slot, std::string bytes, Done done) override {
        const Done heard = [done, outcome = test.watchCommit()](bool success) {
            outcome(success);
            done(success);
        };
        test.slotCommit.pass([=, this] { real->savedGames().commit(slot, bytes, heard); }, [&] { heard(false); });
    }
};

/// A service that the test's controls answer alone.
template <class Service>
class Replacement : public Service {
public:
    explicit Replacement(OutsideServices& controls) : test(controls) {}

protected:
    OutsideServices& test;
};

class RecordingAnalytics final : public Replacement<Analytics> {
public:
    using Replacement::Replacement;

    DependencyStatus checkDependencies() override { return test.analyticsDependencies; }
    void setCollectionEnabled(bool) override {}
    void setUserProperty(const std::string& name, const std::string& value) override {
        test.userProperties[name] = value;
    }
    void setUserId(const std::string& id) override { test.analyticsUserId = id; }

    // Calls `finished` in both cases, so only checkDependencies tells whether the repair worked.
    void fixDependencies(std::function<void()> finished) override {
        const auto repair = [this, finished] {
            test.analyticsDependencies = DependencyStatus::Available;
            finished();
        };
        test.analyticsRepair.pass(repair, finished);
    }

    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        test.events.push_back({name, parameters});
    }
};

class RecordingNotifications final : public Replacement<Notifications> {
public:
    using Replacement::Replacement;

    void schedule(const Notification& notification) override { test.notifications.push_back(notification); }
    void cancelAll() override { test.notifications.clear(); }
};

class GatedPermission final : public Replacement<Permission> {
public:
    using Replacement::Replacement;

    // Keeps the latest request only. Failing denies whatever permissionReply says, and a held
    // check answers with the reply that is set when it resumes.
    void check(const PermissionRequest& request, std::function<void(const std::string&)> reply) override {
        test.permissionRequest = request;
        test.permission.pass([this, reply] { reply(test.permissionReply); }, [&] { reply(kDenied); });
    }
};

// The gate runs this inside the call, so the exception reaches whoever asked to share or to list
// files.
[[noreturn]] void refuse() {
    throw std::runtime_error(kRefusal);
}

class GatedShare final : public Replacement<Share> {
public:
    using Replacement::Replacement;

    void shareImage(const SharedImage& image) override {
        test.share.pass([this, image] { test.sharedImages.push_back(image); }, refuse);
    }
};

class GatedGallery final : public Replacement<Gallery> {
public:
    using Replacement::Replacement;

    // The files come first and the gate last: with two pictures and a failing gate, both are
    // visited before the exception. A visitor that stops early leaves before the gate, so that
    // call neither counts nor fails.
    void forEachFile(Collection collection, const std::function<bool(const std::filesystem::path&)>& visit) override {
        for (const auto& file : collection == Collection::External ? test.externalPictures : test.internalPictures) {
            if (!visit(file))
                return;
        }
        test.gallery.pass([] {}, refuse);
    }
};

template <class Front, class Service>
void putInFront(OutsideServices& controls, std::unique_ptr<Service>& service) {
    // The old service is moved into the new one before the pointer is assigned, so the wrapper
    // owns it.
    service = std::make_unique<Front>(controls, std::move(service));
}

} // namespace

// To be called once for a set of parts: a second time would put the same gates behind each other,
// and a purchase would count twice.
void OutsideServices::intercept(Services::Parts& parts) {
    putInFront<GatedAdverts>(*this, parts.adverts);
    putInFront<GatedBilling>(*this, parts.billing);
    putInFront<GatedGameServices>(*this, parts.gameServices);
    parts.analytics = std::make_unique<RecordingAnalytics>(*this);
    parts.notifications = std::make_unique<RecordingNotifications>(*this);
    parts.permission = std::make_unique<GatedPermission>(*this);
    parts.share = std::make_unique<GatedShare>(*this);
    parts.gallery = std::make_unique<GatedGallery>(*this);
}

} // namespace Testing
