#pragma once

#include "shelf/ShelfModel.h"

#include <QString>

namespace zelkon {

// The shelf tag screen's reads over connections of its own: the items, prices and codes
// (ZelkApp) and the stores (ZelkSys), read-only. Lists of keys go in slices of a few hundred
// bound values, so any number of ticked items works on every engine. Failures throw
// data::DataError. The connections close with this object.
class DbShelfData : public ShelfData {
  public:
    explicit DbShelfData(const std::string& programFolder);
    ~DbShelfData() override;
    DbShelfData(const DbShelfData&) = delete;
    DbShelfData& operator=(const DbShelfData&) = delete;

    std::optional<StoreRow> FindStore(const std::string& code) override;
    std::vector<ShelfCode> PriceLevels() override;
    std::vector<ShelfCode> Codes(ShelfCodeTable table) override;
    std::optional<ShelfRange> PluBounds() override;
    std::unique_ptr<ShelfCursor> Search(const std::string& statement) override;
    std::vector<std::optional<Currency>> Prices(const std::vector<std::string>& linkIds, const std::string& level,
                                                ShelfPricing pricing) override;
    ShelfRecords PrintRecords(const std::vector<std::string>& linkIds, const std::string& level,
                              ShelfPricing pricing) override;

    static constexpr const char* Database1 = "shelf-Database1"; // ZelkApp
    static constexpr const char* Database2 = "shelf-Database2"; // ZelkSys
};

} // namespace zelkon
