#pragma once

#include "framework/net/Server.h"

#include <map>

namespace Zumbrel {

/// Answers one kind of request to a `VirtualServer`.
class Protocol {
public:
    virtual ~Protocol() = default;

    /// Never null.
    virtual std::unique_ptr<S2C> process(const std::string& packet) = 0;

protected:
    template <class T>
    static T fromJson(std::string_view packet) {
        return readPacket<T>(packet);
    }
};

/// A record of a `VirtualServer`. A subclass lists its fields with JSON_FIELDS_OVERRIDE.
class IVirtualDB {
public:
    virtual ~IVirtualDB() = default;

    /// Its key in the preferences.
    virtual std::string getName() const = 0;
    /// Fills a new record with its starting values.
    virtual void initialize() = 0;
    virtual void checkMembers() = 0;
    virtual void writeFields(Json::Writer writer) const = 0;
};

/// A server on this device. Its protocols answer at once and keep their records in the preferences; the records that
/// a protocol queues are stored only when its reply is a success.
class VirtualServer : public Server {
public:
    void initialize(const std::optional<Crypt>& crypt) override;
    void process(int protocolType, const std::string& packet, Component& host, ReplyCallback callback) override;
    void Dispose() override { m_protocols.clear(); }

    /// A second protocol of one type is an error, and the first stays.
    void addProtocol(int protocolType, std::unique_ptr<Protocol> protocol);
    Protocol* getProtocol(int protocolType) const;

    /// Stores a new record unless there already is one of that name.
    template <std::derived_from<IVirtualDB> T>
    void createDB(const std::string& dbName) {
        if (hasDB(dbName))
            return;
        T record;
        record.initialize();
        setPreference(record);
    }
    /// Throws Json::Error when the record is missing or damaged.
    template <std::derived_from<IVirtualDB> T>
    T getDB(const std::string& dbName) const {
        return Json::read<T>(getPreference(dbName));
    }
    /// Stores the record and flushes.
    void setPreference(const IVirtualDB& record);
    virtual std::string getPreference(const std::string& name) const;
    virtual void setPreference(const std::string& name, std::string value);

    /// Of two records of one name, the first stays queued.
    void addUpdateDB(std::shared_ptr<const IVirtualDB> record);
    void updateDB();
    void clearUpdateDB() { m_updateDbs.clear(); }

    void outputDB(const std::string& dbName) const;
    void deleteDB(const std::string& dbName);

protected:
    virtual void createDBs() = 0;
    virtual void addProtocols() = 0;

private:
    static bool hasDB(const std::string& dbName);
    static bool requireDB(const std::string& dbName);

    std::map<int, std::unique_ptr<Protocol>> m_protocols;
    std::map<std::string, std::shared_ptr<const IVirtualDB>> m_updateDbs;
};

} // namespace Zumbrel
