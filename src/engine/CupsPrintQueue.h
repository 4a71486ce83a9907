#pragma once

#include "engine/Delivery.h"

#include <string>
#include <vector>

namespace zelkon {

// Queue names here are as the settings files hold them, in Windows-1252; they are converted to and
// from the print service's UTF-8 in this one place, so that a queue picked from the list is the
// queue found when a job is sent.
//
// Raw jobs to a CUPS queue through libcups. Every step is checked: the queue is asked for first
// (so that a queue that does not exist is told apart from a server that fails), then the job is
// created, its one raw document sent and finished. A failure after the job was created cancels it.
// Status numbers are the IPP status codes of the failing step in decimal.
class CupsPrintQueue : public RawPrintQueue {
  public:
    // `server` is a host name, "host:port", or the path of a local socket; empty uses the client's
    // default (CUPS_SERVER, client.conf, else the local scheduler).
    explicit CupsPrintQueue(std::string server = {}) : server_(std::move(server)) {}

    Result SendRaw(const std::string& queue, std::string_view bytes) override;
    // Sends one document of the MIME type `format` (e.g. "application/pdf", which the print
    // service turns into the printer's language) as a job titled `title`, with the same checks.
    Result SendDocument(const std::string& queue, std::string_view bytes, const char* format, const char* title);

  private:
    std::string server_;
};

// The CUPS destination that printing to `queue` reaches on the client's default server: the queue
// of that name, else the default printer; empty when there is neither.
std::string CupsDestinationFor(const std::string& queue);

// The names of the print queues that `server` (as CupsPrintQueue takes it) offers, sorted; empty
// when it has none or cannot be reached. A queue whose name Windows-1252 cannot hold is left out:
// no settings value could name it.
std::vector<std::string> CupsQueueNames(const std::string& server = {});

} // namespace zelkon
