#pragma once

#include "config/SettingsFiles.h"
#include "config/SetupSettings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace zelkon {

namespace Ui {
class TfrmSetup;
}
class UserMessages;

// What the setup screen works with besides the settings.
struct SetupScreenServices {
    // The names of the system's print queues, offered by the printer choice (as settings bytes).
    std::function<std::vector<std::string>()> printerQueues{};
    // Where the screen's messages go; none: message boxes over the screen.
    UserMessages* messages = nullptr;
};

// The setup screen: the serial settings and the print queue of the current model, and the general
// options of the current format set. It loads everything when it is made and writes everything on
// Apply or OK (LoadSetupValues / StoreSetupValues); six options sit behind an access code.
class TfrmSetup : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* AccessCode = "TOPAZRIVERLOOMS";

    explicit TfrmSetup(AppSettings& settings, SetupScreenServices services = {}, QWidget* parent = nullptr);
    ~TfrmSetup() override;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    // Parameter.
    QGroupBox *rgComPort, *rgBaudrate, *rgParity, *rgDataBits, *rgStopBits;
    QCheckBox* CheckBox9;
    // General.
    QLineEdit *edtQtyPic, *edtAmtPic, *edtPrefix;
    QSpinBox* seLength;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QCheckBox* CheckBox10;
    // Status.
    QSpinBox* SpinEdit1;
    QCheckBox *CheckBox1, *CheckBox2;
    // Security.
    QGroupBox* GroupBox6;
    QLineEdit* Edit1;
    QPushButton* BitBtn3;
    QGroupBox* GroupBox4;
    QCheckBox *CheckBox3, *CheckBox4, *CheckBox5;
    QGroupBox* GroupBox5;
    QCheckBox *CheckBox6, *CheckBox7, *CheckBox8;
    // Printer Driver.
    QLineEdit* ComboEdit2;
    QToolButton* ComboEdit2Button; // the ellipsis
    // Below the pages.
    QPushButton *BitBtn1, *BitBtn2, *bbtnApply;

    // The item chosen in a serial setting's radio group; -1 for none.
    int SerialItem(SerialChoice choice) const;
    void SetSerialItem(SerialChoice choice, int item);

    // Writes every control to the current format set; false when the write was refused (the
    // message is shown and the screen keeps the user's values).
    bool bbtnApplyClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void ComboEdit2ButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildLayout();
    void FormCreate();
    void FormShow();
    // The controls as they show; a spin edit whose text is no number in its range throws.
    SetupValues ReadControls() const;
    void ShowValues(const SetupValues& values);
    UserMessages& Messages();

    std::unique_ptr<Ui::TfrmSetup> ui_;
    AppSettings& settings_;
    SetupScreenServices services_;
    std::unique_ptr<UserMessages> ownMessages_;
    std::array<QButtonGroup*, SerialChoiceCount> serialButtons_{};
    std::array<QCheckBox*, SetupOptionCount> optionBoxes_{};
    std::array<QComboBox*, CodeDescriptionCount> codeDescriptionLists_{};
};

// The print queue choice behind the ellipsis: the queues by name, then, when offerNetworkPrinter
// (a label printer model), the network printer's "socket://" form (the current address when the
// edit holds one) with a hint; the current one marked when it is listed. Returns the name chosen
// and confirmed, or nothing when cancelled.
std::optional<QString> ChoosePrintQueue(QWidget* parent, const std::vector<std::string>& queues, const QString& current,
                                        bool offerNetworkPrinter = true);

// The Setup button of the main screen: opens the setup screen modally over the system's CUPS
// print queues and the program's message boxes.
void OpenSetupScreen(QWidget* parent, AppSettings& settings);

} // namespace zelkon
