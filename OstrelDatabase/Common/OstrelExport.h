#ifndef OSTRELEXPORT_H
#define OSTRELEXPORT_H

#include <QtCore/qglobal.h>

// The library is built with hidden visibility: only what carries this mark
// is seen by the host program.
#if defined(OSTREL_BUILD_LIBRARY)
#  define OSTREL_EXPORT Q_DECL_EXPORT
#else
#  define OSTREL_EXPORT Q_DECL_IMPORT
#endif

#endif // OSTRELEXPORT_H
