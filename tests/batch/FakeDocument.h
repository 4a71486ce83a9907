/*
 * Fakes for the document dialog's database, print screen and run view, all appending to one
 * EventLog held by reference. A test can therefore read saves, prints, waits and messages in the
 * order they happened, and the log must outlive all three fakes. FakeDocumentData counts every
 * save so that a chosen one throws. It also keeps a set of printed (document, line, unit) records,
 * which marking, quantity saves and zero-quantity commits clear. ClaimLine hands out a Claim that
 * buffers a quantity and unit records until Commit, and counts itself in claimsHeld while alive if
 * it holds its line. LoggingRunView reads claimsHeld at each wait to see whether a claim spans a
 * pause.
 */
#pragma once

// The document dialog's database, print screen and run view as fakes writing one shared log.
#include "batch/DocumentModel.h"
#include "common/Errors.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zelkon {

using EventLog = std::vector<std::string>;

inline std::string Number(double value) {
    std::string text = std::to_string(value);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

struct FakeDocumentData : DocumentData {
    explicit FakeDocumentData(EventLog& log) : log_(log) {}

    std::vector<DocumentRow> documents;
    std::vector<DocumentLine> lines;
    std::map<std::pair<std::string, int>, std::vector<std::string>> serials;
    std::vector<DocumentSearch> searches;
    std::vector<bool> holds;
    // Saves (marks, quantities and committed claims) counted from 1; the one numbered failSave fails.
    int failSave = 0;
    int saves = 0;
    // Runs when a line is claimed, before its quantity is read: another workstation at work.
    std::function<void(DocumentLine&)> beforeClaim;
    // What is recorded as printed: document, line, serial number ("" the whole line).
    std::set<std::tuple<std::string, int, std::string>> printed;
    int claimsHeld = 0; // claims that hold their line now

    // A negative seqNo removes every printed record of the document; otherwise only records of
    // that line go.
    void Forget(const std::string& id, int seqNo) {
        std::erase_if(printed,
                      [&](const auto& p) { return std::get<0>(p) == id && (seqNo < 0 || std::get<1>(p) == seqNo); });
    }

    DocumentLine& Line(const std::string& id, int seqNo) {
        for (DocumentLine& l : lines)
            if (l.documentId == id && l.seqNo == seqNo)
                return l;
        throw UserError("no line " + id);
    }
    DocumentRow& Document(const std::string& id) {
        for (DocumentRow& d : documents)
            if (d.id == id)
                return d;
        throw UserError("no document " + id);
    }
    // The count rises before anything is changed, so the save numbered failSave throws with the
    // data untouched. With failSave 2 the first save succeeds and the second throws; failSave 0
    // never matches.
    void CountSave() {
        if (++saves == failSave)
            throw UserError("STK_SLEDGER: cannot save");
    }

    // Every search is kept for the test to inspect; the criteria do not filter the returned
    // documents.
    std::vector<DocumentRow> Documents(const DocumentSearch& search) override {
        searches.push_back(search);
        return documents;
    }
    std::vector<DocumentLine> Lines(const std::string& id) override {
        std::vector<DocumentLine> out;
        for (const DocumentLine& l : lines)
            if (l.documentId == id)
                out.push_back(l);
        return out;
    }
    std::vector<std::string> SerialNumbers(const DocumentLine& line) override {
        auto it = serials.find({line.documentId, line.seqNo});
        return it == serials.end() ? std::vector<std::string>{} : it->second;
    }
    // Marking or unmarking a document forgets every printed record of all its lines.
    void SavePrintLabel(const std::string& id, bool mark) override {
        CountSave();
        Document(id).printLabel = mark ? "T" : "F";
        Forget(id, -1);
        log_.push_back("mark " + id + " " + (mark ? "T" : "F"));
    }
    void SaveLabelQty(const std::string& id, int seqNo, double qty) override {
        CountSave();
        Line(id, seqNo).labelQty = qty;
        Forget(id, seqNo);
        log_.push_back("qty " + id + "/" + std::to_string(seqNo) + " " + Number(qty));
    }

    // Holds a reference to the FakeDocumentData, so a Claim must not outlive it.
    struct Claim : LineClaim {
        FakeDocumentData& data;
        std::string id;
        int seqNo;
        bool hold;
        std::optional<double> pending;
        std::vector<std::string> records;
        // hold is added as 0 or 1, and the destructor subtracts the same amount, so claimsHeld
        // counts live holding claims.
        Claim(FakeDocumentData& d, std::string i, int s, bool h) : data(d), id(std::move(i)), seqNo(s), hold(h) {
            data.claimsHeld += hold;
        }
        ~Claim() override { data.claimsHeld -= hold; }
        std::optional<double> LabelQty() const override { return data.Line(id, seqNo).labelQty; }
        bool Marked() const override { return data.Document(id).printLabel == "T"; }
        // A claim that does not hold its line reports nothing printed, even when records exist.
        std::vector<std::string> Printed() const override {
            std::vector<std::string> out;
            if (hold)
                for (const auto& [d, s, unit] : data.printed)
                    if (d == id && s == seqNo)
                        out.push_back(unit);
            return out;
        }
        // Nothing reaches the line until Commit; a later Save replaces the earlier pending value.
        void Save(double qty) override { pending = qty; }
        void Record(const std::string& unit) override { records.push_back(unit); }
        // CountSave runs first, so a failing commit writes neither records nor quantity. Records
        // go into a set, so a unit recorded twice counts once. A pending quantity of zero or less
        // then forgets the line's printed records, the ones just inserted included.
        void Commit() override {
            data.CountSave();
            for (const std::string& unit : records)
                data.printed.insert({id, seqNo, unit});
            if (pending) {
                data.Line(id, seqNo).labelQty = *pending;
                if (*pending <= 0)
                    data.Forget(id, seqNo);
                data.log_.push_back("qty " + id + "/" + std::to_string(seqNo) + " " + Number(*pending));
            }
        }
    };
    // beforeClaim gets the live line before the Claim exists, so a change it makes to labelQty is
    // what the claim then reads. Line throws UserError if the document has no such line.
    std::unique_ptr<LineClaim> ClaimLine(const std::string& id, int seqNo, bool hold) override {
        holds.push_back(hold);
        if (beforeClaim)
            beforeClaim(Line(id, seqNo));
        return std::make_unique<Claim>(*this, id, seqNo, hold);
    }

  private:
    EventLog& log_;
};

// The print screen: each print action is logged with what the label would carry. Print number
// `failAt` (from 1) fails with `failure`; a completed print leaves the quantity at 1.
struct FakeDocumentTarget : DocumentTarget {
    explicit FakeDocumentTarget(EventLog& log) : log_(log) {}

    bool serial = false;
    std::string columns = "1";
    int delay = 0;
    bool untick = false, zero = false;
    bool dialogDriven = false, interactive = true;
    std::string storeCode = "HQ", storeDescription = "Head Office";
    std::string date, supplier, link, scan;
    int quantity = 1;
    int prints = 0;
    int failAt = 0;
    std::function<void()> failure;

    BatchPricing Pricing() override { return {}; }
    bool SerialNumberScan() override { return serial; }
    std::string PriceCaption() override { return "Unit Price"; }
    std::string Columns() override { return columns; }
    int DelayMsec() override { return delay; }
    // Filling is refused in interactive mode. Otherwise it takes the link, sets a fixed supplier,
    // clears any scan code and sets the quantity back to 1.
    void FillItem(const std::string& linkId) override {
        if (interactive)
            throw UserError("filled in interactive mode");
        link = linkId;
        supplier = "ITEM-SUPP";
        scan.clear();
        quantity = 1;
    }
    void SetScanCode(const std::string& code) override { scan = code; }
    void SetQuantity(int q) override { quantity = std::min(q, 9999); }
    // The entry joins quantity, link, date and supplier: quantity 3, link "L1", date "d" and
    // supplier "S" give "print 3 L1 d S", plus the scan code when set. Only interactive mode
    // resets quantity and link; otherwise they carry over to the next print.
    void Print() override {
        if (++prints == failAt)
            failure();
        std::string entry = "print " + std::to_string(quantity) + " " + link + " " + date + " " + supplier;
        if (!scan.empty())
            entry += " " + scan;
        log_.push_back(entry);
        if (interactive) {
            quantity = 1;
            link.clear();
        }
    }
    int Quantity() override { return quantity; }
    void SetDocumentDate(const std::string& text) override { date = text; }
    void SetSupplier(const std::string& text) override { supplier = text; }
    void SetInteractiveMode(bool on) override { interactive = on; }
    void SetDialogDriven(bool on) override { dialogDriven = on; }
    std::string StoreCode() override { return storeCode; }
    std::string StoreDescription() override { return storeDescription; }
    bool UntickPrintLabel() override { return untick; }
    bool SetLabelQtyZero() override { return zero; }

  private:
    EventLog& log_;
};

// The run's view: waits (the injected clock) and messages go into the log.
struct LoggingRunView : BatchRunView {
    explicit LoggingRunView(EventLog& log) : log_(log) {}
    // Set, each wait checks that no line is held across it.
    const FakeDocumentData* data = nullptr;
    int heldDuringWaits = 0;
    int stopAfterWaits = -1; // the user stops the run during this wait (counted from 1)
    int waits = 0;
    // With data unset nothing is added; otherwise each wait adds the number of claims holding a
    // line at that moment, so any nonzero total shows a hold across a pause.
    void Wait(int ms) override {
        if (data)
            heldDuringWaits += data->claimsHeld;
        log_.push_back("wait " + std::to_string(ms));
        ++waits;
    }
    // Each progress text, and what the test looks at when it is shown.
    std::vector<std::string> progress;
    std::function<void()> onProgress;
    void ShowProgress(const std::string& text) override {
        progress.push_back(text);
        if (onProgress)
            onProgress();
    }
    // -1 never stops the run. With 2, the stop is seen once two waits have run, and it stays
    // requested. With 0, it is requested before any wait.
    bool StopRequested() override { return stopAfterWaits >= 0 && waits >= stopAfterWaits; }
    void ShowInformation(const Message& message) override { log_.push_back("info " + message.Text()); }

  private:
    EventLog& log_;
};

} // namespace zelkon
