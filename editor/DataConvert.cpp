#include "editor/DataConvert.h"

#include "framework/core/FileHelper.h"
#include "game/field/stage/StageSerialize.h"
#include "game/foundation/GameConstants.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace Glimmerstep::DataConvert {

namespace {

TempStageSerializeData readData(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::readFile(file);
    if (!text)
        throw std::runtime_error("it cannot be read");
    return Json::read<TempStageSerializeData>(*text);
}

void writeStageData(const StageSerializeData& data, const std::filesystem::path& file) {
    if (const std::error_code error = Platform::writeFileAtomically(file, Json::write(data)))
        throw std::system_error(error);
}

} // namespace

std::vector<std::string> listStages() {
    return FileHelper::getFiles(GameConstants::STAGE_FULL_PATH(), true, {".meta"});
}

int onConvert() {
    const std::vector<std::string> names = listStages();
    for (const std::string& name : names) {
        try {
            const std::filesystem::path file = StageSerialize::makeStageFullPath(name);
            writeStageData(readData(file), file);
        } catch (const std::runtime_error& error) {
            throw StageError(fmt::format("The conversion stopped at {}: {}", name, error.what()));
        }
    }
    return int(names.size());
}

} // namespace Glimmerstep::DataConvert
