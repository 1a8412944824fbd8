#pragma once

#include "game/data/user/Balances.h"
#include "platform/services/GameServices.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Glimmerstep::Autoplay {

/// Keeps accounts of what the player holds. Each amount changes only by a grant or a spend that the game tells of,
/// stays as it was when the game stops, however it stops, and never goes below zero. A copy loaded from the cloud
/// brings back what the game last wrote there.
class Ledger : public Tracked {
public:
    /// Follows the balances of the run that has just begun.
    void watch(Balances& balances);
    /// Throws when an amount differs from the books, or the books found a fault.
    void check() const;
    /// Notes what the game is about to write to the cloud, and returns what hears whether the write succeeded.
    std::function<void(bool success)> noteCloudWrite();

private:
    using Account = std::pair<BalanceChange::eKind, eItem>;
    using Amounts = std::map<Account, BigInt>;

    static Amounts read();
    static std::string nameOf(const Account& account);
    void enter(const BalanceChange& change);
    void compareLoaded(bool isFromCloud);
    /// Keeps the first fault, for `check` to throw.
    void fault(std::string what);

    std::optional<Amounts> m_books;
    std::optional<Amounts> m_cloud;
    std::string m_fault;
};

} // namespace Glimmerstep::Autoplay
