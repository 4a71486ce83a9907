#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zelkon {

// A label printer on the network that takes raw jobs over TCP, named in PRINTER_DRIVER as
// "socket://HOST[:PORT]". A print queue's name can hold neither ":" nor "/", so no queue name is
// ever taken for one.
struct SocketAddress {
    std::string host; // a name, an IPv4 address, or an IPv6 address without its brackets
    int port = 9100;
    bool operator==(const SocketAddress&) const = default;
};

// True when PRINTER_DRIVER, without the blanks around it, begins with "socket://" (in any case).
bool IsSocketAddress(std::string_view printerDriver);

// The address of a value that IsSocketAddress accepts: "socket://" (any case), the host (an IPv6
// address in brackets), then ":PORT" (1 to 65535) when the port is not 9100; one "/" may end it.
// Throws UserError "Printer address not valid: <value>" for anything else.
SocketAddress ParseSocketAddress(std::string_view printerDriver);

// "host:port", with an IPv6 address in brackets ("[::1]:9100"), as messages name the printer.
std::string SocketAddressText(const SocketAddress& address);

// How long the printer may keep us waiting: for the connection, and for any progress while the
// job is sent and taken (each wait for a few more bytes to go out, and the wait for the printer's
// close after the last byte).
struct NetworkTimeouts {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds send{5000};
};

// Connects to the printer, sends all bytes, closes our direction of the connection and waits
// until the printer closes its own: only then has it taken the whole job. Bytes the printer sends
// back are read and dropped. Each failure throws UserError:
//   "Printer not found: HOST (reason)"                          the name does not resolve
//   "Unable to connect to printer: N (HOST:PORT: reason)"        refused, unreachable, ...
//   "Printer does not answer: HOST:PORT"                         no connection within the time
//   "Printer does not answer: HOST:PORT (the job was not printed whole)"
//                                                                the printer stopped taking bytes
//   "Connection to printer lost: N (HOST:PORT: reason; the job was not printed whole)"
//                                                                the printer cut the connection
// N is the system's error number in decimal. SIGPIPE is never raised.
void SendToNetworkPrinter(const SocketAddress& address, std::string_view bytes, const NetworkTimeouts& timeouts = {});

} // namespace zelkon
