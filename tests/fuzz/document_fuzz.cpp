// Tutorial documents (.kvl) of any bytes: the examples they hold, or one sentence why they
// are refused; what is read is written back and read again as the same examples.
#include "fuzzinput.h"
#include "shell/exampledocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const CExampleDocument document = ReadExampleDocument(bytes);
    if (!document.Ok()) {
        Require(document.m_examples.empty(), "a refused file gives no examples");
        Require(!document.m_error.contains('\n'), "the refusal is one sentence");
        return 0;
    }
    const CExampleDocument again = ReadExampleDocument(WriteExampleDocument(document.m_examples));
    Require(again.Ok() && again.m_examples == document.m_examples,
            "the examples read are written back as themselves");
    return 0;
}
