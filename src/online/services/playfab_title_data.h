// The game's remote configuration. A reader gives its default for an absent key and, with a log line, for a value that
// doesn't parse.
#pragma once

#include <string>
#include <vector>

#include "online/services/actions.h"
#include "platform/backend/json_view.h"

namespace vorandel {

class PlayFabTitleData {
public:
    // Empty until a login replaces it.
    static TextMap& titleData();

    static std::string ReadString(const std::string& key, const std::string& defaultValue = {});
    static int ReadInt(const std::string& key, int defaultValue = 0);
    static float ReadFloat(const std::string& key, float defaultValue = 0);
    static bool ReadBool(const std::string& key, bool defaultValue = false);
    static DateTime ReadDateTime(const std::string& key, DateTime defaultValue = kZeroDate);
    // Lists are written "[1,2,3]".
    static std::vector<int> ReadIntArray(const std::string& key, const std::vector<int>& defaultValue);
    static std::vector<int> ReadIntArray(const std::string& key, const std::string& defaultText);
    static std::vector<std::string> ReadStringArray(const std::string& key, const std::string& defaultText = {});
    // A flag inside the JSON object stored under the outer key; the path is "outer/inner".
    static bool ReadBoolAt(const std::string& path, bool defaultValue);
    static bool ReadBoolAt(const std::string& outerKey, const std::string& innerKey, bool defaultValue);

    static void RetrieveTitleData(std::function<void(const TextMap&)> onsucceed = {}, Action onfailed = {});
};

}  // namespace vorandel
