/*
 * Builds one record from the time, service, request and details, appends it to the requests file
 * and logs the same details as text. The log line is written whether or not the append succeeds.
 */
#include "engine/services/DeviceRecords.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/services/JsonLines.h"

namespace engine {

void DeviceRecords::Write(const std::string& service, const std::string& request) {
    Write(service, request, OrderedJson::object());
}

void DeviceRecords::Write(const std::string& service, const std::string& request, OrderedJson details) {
    OrderedJson record;
    record["time"] = Clock::Get().UtcNow().ToString();
    record["service"] = service;
    record["request"] = request;
    std::string text;
    // Details that are not a JSON object add nothing.
    if (details.is_object())
        for (auto& [k, v] : details.items()) {
            // Details share the record's top level, so their keys must differ from "time",
            // "service" and "request".
            record[k] = v;
            text += " " + k + "=" + Json::Dump(v);
        }
    JsonLines::Append(file_, record);
    Log::Info("[Device Services] " + service + ": " + request + text);
}

}  // namespace engine
