#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QStringList>

#include <gtest/gtest.h>

#include <string_view>

namespace zelkon::testing {

// Records what QAbstractItemModelTester finds while it lives, so that a test can fail on it: the
// tester only reports through Qt's warnings here (its fatal mode would end the whole test program).
class ModelTesterFindings {
  public:
    ModelTesterFindings() {
        found_ = &findings;
        previous_ = qInstallMessageHandler(&Record);
    }
    ~ModelTesterFindings() {
        qInstallMessageHandler(previous_);
        found_ = nullptr;
    }
    ModelTesterFindings(const ModelTesterFindings&) = delete;
    ModelTesterFindings& operator=(const ModelTesterFindings&) = delete;

    QStringList findings;

  private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (found_ && type != QtDebugMsg && type != QtInfoMsg && context.category &&
            std::string_view(context.category) == "qt.modeltest")
            *found_ << message;
        else if (previous_)
            previous_(type, context, message);
    }
    static inline QStringList* found_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

// The item models a screen test watches: each gets a tester for the rest of its life (the tester
// is the model's child), and the test fails on anything a tester found while this object lived.
// Declare it before the screen, so that it outlives the screen's models.
class WatchedModels {
  public:
    WatchedModels() = default;
    ~WatchedModels() {
        EXPECT_EQ(findings_.findings.join('\n').toStdString(), "") << "the item model tester's findings";
    }
    WatchedModels(const WatchedModels&) = delete;
    WatchedModels& operator=(const WatchedModels&) = delete;

    void Watch(QAbstractItemModel* model) {
        ASSERT_NE(model, nullptr);
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, model);
    }

  private:
    ModelTesterFindings findings_;
};

} // namespace zelkon::testing
