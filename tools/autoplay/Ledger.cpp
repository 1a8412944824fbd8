/*
 * Audits the player's balances with a second set of books, fed by the signals that the game sends
 * on each load and change. A load is compared with what the books or the last cloud write lead one
 * to expect, and then becomes the new books. A change must start from the amount in the books.
 * Handlers only store a fault, so it surfaces when `check` is next called, which also compares the
 * books with the amounts held now.
 */
#include "tools/autoplay/Ledger.h"

#include "game/data/user/User.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Glimmerstep::Autoplay {

using eKind = BalanceChange::eKind;

void Ledger::watch(Balances& balances) {
    balances.changed.connect(*this, [this](const BalanceChange& change) { enter(change); });
    balances.loaded.connect(*this, [this](bool isFromCloud) { compareLoaded(isFromCloud); });
}

void Ledger::check() const {
    if (!m_fault.empty())
        throw std::runtime_error(m_fault);
    if (!m_books)
        throw std::runtime_error("The game has not loaded the player's data");
    const Amounts held = read();
    for (const auto& [account, amount] : held) {
        if (amount < 0)
            throw std::runtime_error(fmt::format("The {} went below zero, to {}", nameOf(account), amount));
        if (m_books->at(account) != amount)
            throw std::runtime_error(fmt::format("The {} changed from {} to {} with no grant or spend", nameOf(account),
                                                 m_books->at(account), amount));
    }
}

std::function<void(bool)> Ledger::noteCloudWrite() {
    // The amounts are taken now and not when the write ends, so a change made in between does not
    // count as saved. A failed write leaves the last successful copy as the one to expect.
    return [this, written = read()](bool success) {
        if (success)
            m_cloud = written;
    };
}

Ledger::Amounts Ledger::read() {
    User& user = User::Instance();
    const UserUserData& wallet = user.userUserData();
    Amounts amounts{{{eKind::Gold, eItem::None}, wallet.Gold()},
                    {{eKind::Heart, eItem::None}, wallet.Heart()},
                    {{eKind::Star, eItem::None}, wallet.Star()}};
    for (const eItem item : kItems)
        amounts[{eKind::Item, item}] = user.userItemData().GetItemCount(item);
    return amounts;
}

std::string Ledger::nameOf(const Account& account) {
    switch (account.first) {
    case eKind::Gold: return "gold";
    case eKind::Heart: return "hearts";
    case eKind::Star: return "stars";
    case eKind::Item: break;
    }
    return fmt::format("count of item {}", int(account.second));
}

void Ledger::enter(const BalanceChange& change) {
    const Account account{change.kind, change.item};
    // If the books say 100 and a change runs from 90 to 80, that is a fault, and the books still
    // move on to 80.
    if (m_books && m_books->at(account) != change.before)
        fault(fmt::format("The {} was {} by the books, but a change began from {}", nameOf(account),
                          m_books->at(account), change.before));
    if (m_books)
        (*m_books)[account] = change.after;
}

void Ledger::compareLoaded(bool isFromCloud) {
    const Amounts loaded = read();
    // Before the first local load there are no books yet, so nothing is compared and the loaded
    // amounts simply open them.
    const std::optional<Amounts>& expected = isFromCloud ? m_cloud : m_books;
    for (const auto& [account, amount] : loaded) {
        if (!expected)
            break;
        if (expected->at(account) != amount)
            fault(fmt::format("The {} loaded {} as {}, but {} was saved", nameOf(account),
                              isFromCloud ? "from the cloud" : "at the start", amount, expected->at(account)));
    }
    if (isFromCloud && !m_cloud)
        fault("A copy came from the cloud, but none was written there");
    m_books = loaded;
}

void Ledger::fault(std::string what) {
    // Later faults may only follow from the first, so they are dropped.
    if (m_fault.empty())
        m_fault = std::move(what);
}

} // namespace Glimmerstep::Autoplay
