// Fuzz target: the detection of the code page of ZIP entry names and their
// decoding in it. The input is a list of raw names, one per line (a name may
// hold any byte but the line end, NUL included).
// Any input must end in a result: no crash, no hang, no leak.
#include <cstddef>
#include <cstdint>

#include <QTextCodec>

#include "backends/zip/UnarcZIP.h"
#include "fuzzkit/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t len)
{
    FuzzKit::Init();
    const QByteArray data(reinterpret_cast<const char*>(bytes), int(len));
    const QList<QByteArray> names = data.split('\n');
    const QByteArray detected = CUnarcZIP::DetectCodePage(names);
    QTextCodec* codec = detected.isEmpty() ? nullptr : QTextCodec::codecForName(detected);
    if (!codec)
        codec = QTextCodec::codecForLocale();
    for (const QByteArray& raw : names)
    {
        const int nul = raw.indexOf('\0');
        const QByteArray name = nul < 0 ? raw : raw.left(nul);
        (void)codec->toUnicode(name).normalized(QString::NormalizationForm_C);
    }
    return 0;
}
