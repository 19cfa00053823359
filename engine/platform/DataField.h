#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/DataReader.h"

namespace engine {

template <class Record>
class DataTable;

/// One field of a DataTable: its name in the file and how it lands in a record. A field
/// the file leaves out keeps the record's value; checks still look at that value.
template <class Record>
class DataField {
public:
    /// Reads the field `name` of `object` into `record`.
    using Reader = std::function<void(const DataReader& object, std::string_view name, Record& record)>;

    /// Any other reading (a choice of words, a shape checked on its own).
    DataField(std::string_view name, Reader read) : name(name), read(std::move(read)) {}

    /// A member read as DataReader::Read reads its type.
    template <class Value>
    DataField(std::string_view name, Value Record::*member)
        : DataField(name, [member](const DataReader& object, std::string_view field, Record& record) {
              object.Read(field, record.*member);
          }) {}

    /// The same, then `expectation` is the problem when `valid` does not hold for the value.
    template <class Value>
    DataField(std::string_view name, Value Record::*member,
              std::type_identity_t<std::function<bool(const Value&)>> valid, std::string expectation)
        : DataField(name, [member, valid = std::move(valid), expectation = std::move(expectation)](
                              const DataReader& object, std::string_view field, Record& record) {
              object.Read(field, record.*member);
              if (!valid(record.*member)) object.Problem(field, expectation);
          }) {}

    /// A member written as an object of its own, read by `table`.
    template <class Value>
    DataField(std::string_view name, Value Record::*member, const DataTable<Value>& table)
        : DataField(name, [member, &table](const DataReader& object, std::string_view field, Record& record) {
              if (const std::optional<DataReader> inner = object.Object(field))
                  table.Read(*inner, record.*member);
          }) {}

    /// A member written as an array of objects, each read by `table`; when present it replaces
    /// the default list, and when `emptyExpectation` is given an empty list is a problem.
    template <class Value>
    DataField(std::string_view name, std::vector<Value> Record::*member, const DataTable<Value>& table,
              std::string emptyExpectation = {})
        : DataField(name, [member, &table, emptyExpectation = std::move(emptyExpectation)](
                              const DataReader& object, std::string_view field, Record& record) {
              if (!object.Has(field)) return;
              std::vector<Value>& list = record.*member;
              list.clear();
              object.ReadObjects(field,
                                 [&](const DataReader& item) { table.Read(item, list.emplace_back()); });
              if (list.empty() && !emptyExpectation.empty()) object.Problem(field, emptyExpectation);
          }) {}

    /// An object whose fields belong to the record itself (a section of the file); when
    /// `missingExpectation` is given, leaving it out is a problem.
    DataField(std::string_view name, const DataTable<Record>& table, std::string missingExpectation = {})
        : DataField(name, [&table, missingExpectation = std::move(missingExpectation)](
                              const DataReader& object, std::string_view field, Record& record) {
              if (const std::optional<DataReader> inner = object.Object(field))
                  table.Read(*inner, record);
              else if (!missingExpectation.empty())
                  object.Problem(field, missingExpectation);
          }) {}

    std::string_view Name() const { return name; }
    void Read(const DataReader& object, Record& record) const { read(object, name, record); }

private:
    std::string_view name;
    Reader read;
};

}  // namespace engine
