/*
 * Turns on crash reports at the start and adds the player's id to them once the login reply has
 * come.
 */
#include "platform/reporting/AppCenterManager.h"

#include "engine/base/Services.h"
#include "net/session/ConnectionManager.h"
#include "platform/reporting/ReportingServices.h"

namespace vantel {

void AppCenterManager::OnStart() {
    Log::Message("AppCenterManager started");
    // Runs when a report is made, so the attached log describes the connection in use then, not
    // the one at the start.
    const auto attach = [](std::vector<CrashReportService::Attachment>& attachments) {
        attachments.push_back({"history.log", m.connectionManager->Current().ToString()});
    };
    Services::Get<CrashReportService>().ReportUnhandledExceptions({this, attach});
}

void AppCenterManager::OnLoginReply(const LoginReply& reply) {
    Services::Get<CrashReportService>().SetUserId(std::to_string(reply.info().player_id()));
}

}  // namespace vantel
