/*
 * Sends documents to CUPS queues through libcups, and lists or resolves queue names. Each send
 * opens its own connection and confirms the queue with Get-Printer-Attributes. It then creates a
 * job, streams one document and finishes it, cancelling the job if a later step fails. Failures
 * become Results carrying the IPP status and a message drawn from libcups' last error, and queue
 * names are converted between Windows-1252 and UTF-8 at these entry points.
 */
#include "engine/CupsPrintQueue.h"

#include "common/CodePage.h"

#include <cups/cups.h>

#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace zelkon {

namespace {

// Lets the unique_ptr close the HTTP connection on every return path.
struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// Statuses up to successful-ok-events-complete form the successful range; anything above is a
// failure.
bool Failed(ipp_status_t status) { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }

// The words for a failed status: the scheduler's own message when it gave one, else the status
// name ("server-error-busy"). A scheduler that cannot be reached or went away is not running.
std::string Reason(ipp_status_t status) {
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return kPrintServiceNotRunning;
    const char* message = cupsLastErrorString();
    // The scheduler's message is used only when it says more than the generic name of the last
    // error.
    if (message && *message && std::string_view(message) != ippErrorString(cupsLastError()))
        return message;
    return ippErrorString(status);
}

// The status of the last request, never a success: a step that failed without an IPP answer
// (a broken connection) counts as an internal error.
RawPrintQueue::Result LastFailure() {
    const ipp_status_t last = cupsLastError();
    const ipp_status_t status = Failed(last) ? last : IPP_STATUS_ERROR_INTERNAL;
    return {RawPrintQueue::Outcome::Failed, static_cast<int>(status), Reason(status)};
}

// Splits a trailing all-digit ":port" off the host: "printhost:8631" gives host "printhost" and
// port 8631. A socket path (leading '/'), or a host with no digits after its last colon, keeps the
// default IPP port.
Connection Connect(const std::string& server) {
    std::string host = server.empty() ? cupsServer() : server;
    int port = ippPort();
    if (!host.empty() && host.front() != '/') {
        const auto colon = host.rfind(':');
        if (colon != std::string::npos && colon + 1 < host.size() &&
            host.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
            port = std::stoi(host.substr(colon + 1));
            host.erase(colon);
        }
    }
    // Blocking connection using the client's encryption setting and a 30-second timeout; null when
    // it fails.
    return Connection(httpConnect2(host.c_str(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
}

// Get-Printer-Attributes for the queue: successful-ok when it exists, client-error-not-found when
// it does not.
ipp_status_t AskForQueue(http_t* http, const std::string& queue) {
    // Only printer-state is requested, because the answer serves just to tell whether the queue
    // exists.
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state");
    ipp_t* response = cupsDoRequest(http, request, "/");
    // Without a response, the library's last error stands in for the status.
    const ipp_status_t status = response ? ippGetStatusCode(response) : cupsLastError();
    ippDelete(response);
    return status;
}

} // namespace

RawPrintQueue::Result CupsPrintQueue::SendRaw(const std::string& queue, std::string_view bytes) {
    return SendDocument(queue, bytes, CUPS_FORMAT_RAW, "Print job");
}

RawPrintQueue::Result CupsPrintQueue::SendDocument(const std::string& queueSetting, std::string_view bytes,
                                                   const char* format, const char* title) {
    // Converted once, so the lookup and the job both use the same UTF-8 name.
    const std::string queue = Windows1252ToUtf8(queueSetting);
    const Connection http = Connect(server_);
    if (!http)
        return {Outcome::Failed, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, kPrintServiceNotRunning};

    const ipp_status_t found = AskForQueue(http.get(), queue);
    if (found == IPP_STATUS_ERROR_NOT_FOUND)
        return {Outcome::NoSuchQueue, static_cast<int>(found), {}};
    if (Failed(found))
        return {Outcome::Failed, static_cast<int>(found), Reason(found)};
    // A job of no bytes prints nothing, and the scheduler refuses an empty document.
    if (bytes.empty())
        return {};

    // A job id of 0 means creation failed, and there is no job to cancel yet.
    const int job = cupsCreateJob(http.get(), queue.c_str(), title, 0, nullptr);
    if (job == 0)
        return LastFailure();
    // The failure is captured before cancelling, because the cancel request is itself a request
    // and changes libcups' last error.
    auto fail = [&]() -> Result {
        const Result failure = LastFailure();
        cupsCancelJob2(http.get(), queue.c_str(), job, 0);
        return failure;
    };
    // The document is declared the job's last one (final argument 1). Then its bytes are written,
    // and finishing reads the scheduler's answer.
    if (cupsStartDocument(http.get(), queue.c_str(), job, title, format, 1) != HTTP_STATUS_CONTINUE)
        return fail();
    if (cupsWriteRequestData(http.get(), bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        return fail();
    if (Failed(cupsFinishDocument(http.get(), queue.c_str())))
        return fail();
    return {};
}

std::string CupsDestinationFor(const std::string& queue) {
    // Queries the default server. When no destination has that name, the default destination is
    // used.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, Windows1252ToUtf8(queue).c_str(), nullptr);
    if (!dest)
        dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr); // the default printer
    std::string name = dest ? Utf8ToWindows1252(dest->name) : "";
    if (dest)
        cupsFreeDests(1, dest);
    return name;
}

std::vector<std::string> CupsQueueNames(const std::string& server) {
    std::vector<std::string> names;
    const Connection http = Connect(server);
    if (!http)
        return names;
    // CUPS-Get-Printers, asking only for printer-name.
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t* response = cupsDoRequest(http.get(), request, "/");
    ipp_attribute_t* a = response ? ippFirstAttribute(response) : nullptr;
    for (; a; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        const char* value = ippGetString(a, 0, nullptr);
        // A name the code page cannot hold could be stored only as another, unknown name.
        if (name && value && std::string_view(name) == "printer-name" &&
            Windows1252ToUtf8(Utf8ToWindows1252(value)) == value)
            names.push_back(Utf8ToWindows1252(value));
    }
    ippDelete(response);
    // Sorted in Windows-1252 byte order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zelkon
