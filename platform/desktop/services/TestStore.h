#pragma once

#include "platform/services/Billing.h"

#include <filesystem>

namespace Platform {

struct ServiceScreenSlot;

/// A store that charges nothing. A confirmed purchase stays in a file until the game has consumed it, so one that a
/// crash interrupts is delivered by the next run, under the same order id.
class TestStore final : public Billing, private StoreController {
public:
    TestStore(const ServiceScreenSlot& slot, std::filesystem::path file) : m_slot(slot), m_file(std::move(file)) {}

    void start(std::vector<Product> products, StoreEvents events) override;

private:
    const std::vector<Product>& products() const override { return m_products; }
    void purchase(const std::string& productId) override;

    void confirm(const std::string& productId);
    void deliver(const Order& order);
    bool save() const;

    const ServiceScreenSlot& m_slot;
    std::filesystem::path m_file;
    std::vector<Product> m_products;
    StoreEvents m_events;
    std::vector<Order> m_unconsumed;
    bool m_isAsking = false;
};

} // namespace Platform
