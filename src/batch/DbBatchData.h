#pragma once

#include "batch/BatchModel.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zelkon {

// The batch's reads over the data module's connections: the search statement as built, the print
// level's price rows of every found item in one statement, and the free serial numbers of many
// items a few hundred at a time. Failures throw data::DataError.
class DbBatchData : public BatchData {
  public:
    std::vector<BatchItem> SearchItems(const BatchCriteria& criteria) override;
    std::unordered_map<std::string, PriceRow> LevelPriceRows(const BatchCriteria& criteria,
                                                             const std::string& level) override;
    std::unordered_map<std::string, std::vector<std::string>>
    FreeSerialNumbers(const std::vector<std::string>& linkIds) override;
    std::optional<std::string> MaxPluCode() override;
    std::optional<std::string> LastCode(BatchCodeTable table) override;
};

} // namespace zelkon
