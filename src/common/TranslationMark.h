#pragma once

// Marks an English text for the translation tools where Qt-free code defines it; it stands for
// the text itself. `scope` is the context the screens translate the text in ("Messages" for a
// message, a screen's class name for a caption it shows). The same definition as Qt's and
// common/Message.h's, so that any of the headers may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
