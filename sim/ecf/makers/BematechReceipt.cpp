// mp2032.so: the non-fiscal receipt printer. It is a tape and nothing more; settings are taken and only logged.
#include "platform/Cp1252.h"
#include "sim/ecf/core/Call.h"
#include "sim/ecf/core/Storage.h"

namespace sim::ecf {
namespace {

constexpr ReturnCodes kCodes{1, [](Reason reason) { return reason == Reason::BadArgument ? -2 : 0; }};
constexpr char kPort[] = "receipt printer port";

int32_t Print(const char* function, const Inputs& inputs, const std::string& text = {}) {
    return Run(kCodes, function, inputs, [&](Call& c) {
        Require(c.state.settings.contains(kPort), Reason::NoAnswer);
        AppendToFile(kReceiptTapeFile, Cp1252::ToUtf8(Without(text, {"\r"})));
    });
}

std::string Picture(std::string_view kind, std::string_view content) {
    return "[" + std::string(kind) + " " + std::string(content) + "]\n";
}

}  // namespace

SIM_EXPORT IniciaPorta(const char* port) {
    return Run(kCodes, __func__, {port}, [&](Call& c) { c.state.settings[kPort] = TextArg(port, 64, 1); });
}

SIM_EXPORT FechaPorta() {
    return Run(
        kCodes, __func__, {}, [](Call& c) { c.state.settings.erase(kPort); }, Needs::Library);
}

SIM_EXPORT ConfiguraModeloImpressora(int32_t model) {
    return Run(
        kCodes, __func__, {model}, [&](Call&) { Require(model >= 0); }, Needs::Library);
}

SIM_EXPORT BematechTX(const char* text) {
    return Print(__func__, {text}, text);
}

SIM_EXPORT FormataTX(const char* text, int32_t font, int32_t italic, int32_t underlined, int32_t wide, int32_t bold) {
    return Print(__func__, {text, font, italic, underlined, wide, bold}, text);
}

SIM_EXPORT AutenticaDoc(const char* text, int32_t wait) {
    return Print(__func__, {text, wait}, text);
}

SIM_EXPORT AcionaGuilhotina(int32_t mode) {
    return Print(__func__, {mode}, "8<" + std::string(kColumns - 2, '-') + "\n");
}

SIM_EXPORT ComandoTX(const char* command, int32_t length) {
    return Print(__func__, {std::string(command, length).c_str(), length});
}

SIM_EXPORT CaracterGrafico(const char* dots, int32_t length) {
    return Print(__func__, {std::string(dots, length).c_str(), length});
}

SIM_EXPORT ImprimeBitmap(const char* file, int32_t mode) {
    return Print(__func__, {file, mode}, Picture("BMP", file));
}

SIM_EXPORT ImprimeBmpEspecial(const char* file, int32_t width, int32_t height, int32_t angle) {
    return Print(__func__, {file, width, height, angle}, Picture("BMP", file));
}

SIM_EXPORT ImprimeCodigoBarrasPDF417(int32_t correction, int32_t height, int32_t width, int32_t columns,
                                     const char* code) {
    return Print(__func__, {correction, height, width, columns, code}, Picture("PDF417", code));
}

SIM_EXPORT ConfiguraCodigoBarras(int32_t height, int32_t width, int32_t position, int32_t font, int32_t margin) {
    return Print(__func__, {height, width, position, font, margin});
}

SIM_EXPORT IoControl(int32_t flag, int32_t on) {
    return Print(__func__, {flag, on});
}

#define BAR_CODE(kind)                                        \
    SIM_EXPORT ImprimeCodigoBarras##kind(const char* code) {  \
        return Print(__func__, {code}, Picture(#kind, code)); \
    }
#define SETTING(name)                    \
    SIM_EXPORT name(int32_t value) {     \
        return Print(__func__, {value}); \
    }
#define COMMAND(name)               \
    SIM_EXPORT name() {             \
        return Print(__func__, {}); \
    }

BAR_CODE(CODABAR)
BAR_CODE(CODE128)
BAR_CODE(CODE39)
BAR_CODE(CODE93)
BAR_CODE(EAN13)
BAR_CODE(EAN8)
BAR_CODE(ISBN)
BAR_CODE(ITF)
BAR_CODE(MSI)
BAR_CODE(PLESSEY)
BAR_CODE(UPCA)
BAR_CODE(UPCE)

SETTING(AjustaLarguraPapel)
SETTING(ConfiguraTamanhoExtrato)
SETTING(HabilitaExtratoLongo)
SETTING(HabilitaEsperaImpressao)
SETTING(HabilitaPresenterRetratil)
SETTING(ProgramaPresenterRetratil)
SETTING(SelectDithering)
SETTING(SelecionaQualidadeImpressao)
SETTING(ConfiguraTaxaSerial)

COMMAND(EsperaImpressao)
COMMAND(DocumentInserted)
COMMAND(VerificaPapelPresenter)
COMMAND(PrinterReset)

}  // namespace sim::ecf
