#pragma once
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DataField.h"
#include "engine/platform/DataReader.h"

namespace engine {

/// The fields of one kind of object in a data file, each named once: reading an object
/// tells every field the table does not name (usually a typo) and reads the others in the
/// table's order, so problems come in that order too. Field names are kept as views, so
/// they are string literals.
///
///     static const DataTable<Pit> table{{"XSize", &Pit::XSize, rangeTable},
///                                       {"cameraOffcet", &Pit::cameraOffcet}};
template <class Record>
class DataTable {
public:
    /// Checks that span fields (a minimum below its maximum); runs after the fields are read.
    using Check = std::function<void(const DataReader& object, const Record& record)>;

    DataTable(std::initializer_list<DataField<Record>> fields, Check check = {})
        : DataTable(std::vector<DataField<Record>>(fields), std::move(check)) {}
    /// A table whose fields are made at run time (a pair for each kind of something).
    explicit DataTable(std::vector<DataField<Record>> fields, Check check = {})
        : fields(std::move(fields)), check(std::move(check)) {
        for (const DataField<Record>& field : this->fields) names.push_back(field.Name());
    }

    void Read(const DataReader& object, Record& record) const {
        object.RejectUnknown(names);
        for (const DataField<Record>& field : fields) field.Read(object, record);
        if (check) check(object, record);
    }

private:
    std::vector<DataField<Record>> fields;
    std::vector<std::string_view> names;
    Check check;
};

}  // namespace engine
