#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Vantel.h"
#include "engine/base/OrderedMap.h"

namespace vantel::common {

struct Util {
    /// Whole seconds since 1970.
    static int32_t now();
};

struct DatapileUtil {
    /// The preference under which a batch is kept.
    static std::string key(int id) { return "stats.datapile." + std::to_string(id); }
};

/// Points at an earlier row of the same transaction.
struct DatapileIdRef {
    int getIdRef() const { return idx; }

    int idx = 0;
};

enum class DatapileOperation { INSERT, LOOKUP, ENSURE };
VANTEL_ENUM(DatapileOperation, INSERT, LOOKUP, ENSURE);

using DatapileColumns = OrderedMap<std::string, std::variant<std::string, int64_t, double, bool, DatapileIdRef>>;

class IDatapileTransaction {
public:
    virtual ~IDatapileTransaction() = default;

    virtual DatapileIdRef lookup(const std::string& schema, const std::string& table,
                                 const DatapileColumns& columns) = 0;
    virtual DatapileIdRef insert(const std::string& schema, const std::string& table,
                                 const DatapileColumns& columns) = 0;
    virtual DatapileIdRef ensure(const std::string& schema, const std::string& table,
                                 const DatapileColumns& columns) = 0;
    /// Stores the rows as one batch.
    virtual void commit() = 0;
};

class IDatapile {
public:
    virtual ~IDatapile() = default;

    virtual std::unique_ptr<IDatapileTransaction> transaction() = 0;
};

/// A queue of analytics rows that waits in the preferences until it has been posted.
class Datapile final : public IDatapile, public Owner {
public:
    explicit Datapile(std::string endpoint);

    std::unique_ptr<IDatapileTransaction> transaction() override;
    /// Stores a JSON array of rows.
    void add(std::string rows);
    /// Posts every stored batch; if that fails, they are stored again.
    Routine send();

    int generateId() { return nextId++; }
    void resetId() { nextId = 1; }

private:
    int nextId = 1;
    std::string homeUrl;
};

/// Tries the data pile out against the development endpoint.
class Test : public Component {
public:
    /// For whoever detects that something has hit this object: the engine itself only casts rays.
    void OnCollisionEnter();

private:
    std::unique_ptr<Datapile> datapile;

    VANTEL_FIELDS(Test, Component);
    VANTEL_METHODS(Test, OnCollisionEnter);
};

}  // namespace vantel::common
