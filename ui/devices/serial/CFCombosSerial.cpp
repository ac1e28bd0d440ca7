/*
 * Fills the combos of a serial connection and translates between their rows and the values they
 * stand for. The table-driven ones hand their entries to Preenche, which sorts a copy if asked and
 * stores each value as 32 unsigned bits; SelecionaValor and GetValor16ComSinal work on those bits.
 * The on/off and port combos fill themselves, the ports from the system's list. Inicializa has to
 * run before a value is set, since setting only looks among the rows present.
 */
#include "ui/devices/serial/CFCombosSerial.h"

#include <algorithm>
#include <vector>

#include "base/settings/CFAcessoRegistry.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "ui/devices/balanca/CFConexaoBalanca.h"
#include "ui/framework/dialogo/TextoQt.h"

namespace {

using Entrada = CCFComboSerial::Entrada;

// "Ímpar" compares as "Impar", so the sorted parities are blank, Espaço, Ímpar, Marca, Nenhum,
// Par.
bool AntesNaLista(std::string_view a, std::string_view b) {
    return ComparaSemCaixa(RemoveAcentos(a), RemoveAcentos(b)) < 0;
}

constexpr Entrada kBitsPorSegundo[] = {
    {"", 0},          {"110", 110},       {"300", 300},       {"600", 600},       {"1200", 1200},   {"2400", 2400},
    {"4800", 4800},   {"9600", 9600},     {"14400", 14400},   {"19200", 19200},   {"38400", 38400}, {"56000", 56000},
    {"57600", 57600}, {"115200", 115200}, {"128000", 128000}, {"256000", 256000},
};
constexpr Entrada kBitsDeDados[] = {{"", 0}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}};
// Here and in the stop bits 0 is a real code, so the blank entry takes -1.
constexpr Entrada kParidade[] = {{"", -1}, {"Par", 2}, {"Marca", 3}, {"Nenhum", 0}, {"Ímpar", 1}, {"Espaço", 4}};
constexpr Entrada kBitsDeParada[] = {{"", -1}, {"1", 0}, {"1.5", 1}, {"2", 2}};
constexpr Entrada kTimeout[] = {{"", 0},      {"300", 300}, {"400", 400}, {"500", 500},  {"600", 600},
                                {"700", 700}, {"800", 800}, {"900", 900}, {"1000", 1000}};

constexpr char kPrefixoPorta[] = "COM";

}  // namespace

void CCFComboSerial::Preenche(std::span<const Entrada> entradas, bool ordenado) {
    std::vector<Entrada> lista(entradas.begin(), entradas.end());
    if (ordenado)
        std::ranges::stable_sort(lista, AntesNaLista, &Entrada::texto);
    clear();
    for (const auto& [texto, valor] : lista)
        Adiciona(texto, static_cast<uint32_t>(valor));
    // The blank entry comes first in the tables, and an empty text also sorts first, so row 0 is
    // the blank one either way.
    setCurrentIndex(0);
}

void CCFComboSerial::SelecionaValor(int32_t valor, bool bits16) {
    // Both sides are compared as unsigned, so -1 finds the blank entry that was stored as
    // 0xFFFFFFFF.
    const uint32_t mascara = bits16 ? 0xFFFFu : 0xFFFFFFFFu;
    for (int i = 0; i < count(); ++i) {
        if ((itemData(i).toUInt() & mascara) == (static_cast<uint32_t>(valor) & mascara)) {
            setCurrentIndex(i);
            return;
        }
    }
}

int CCFComboSerial::GetValor16ComSinal() const {
    return currentIndex() < 0 ? -1 : static_cast<int>(GetDadoSelecionado() & 0xFFFFu);
}

void CCFComboBalanca::Inicializa() {
    std::vector<std::string> nomes;
    for (const EModeloBalanca modelo : {EModeloBalanca::Protocolo1, EModeloBalanca::Protocolo2})
        nomes.push_back(CCFConexaoBalanca::GetNomeBalanca(modelo));
    // The entries only view the names, so nomes must be complete before this line and outlive the
    // call.
    const Entrada entradas[] = {{"", 0}, {nomes[0], 1}, {nomes[1], 2}};
    Preenche(entradas, true);
}

void CCFComboBitsPorSegundo::Inicializa() {
    // Left in the table's numeric order: sorted as text, 115200 would come before 300.
    Preenche(kBitsPorSegundo, false);
}

void CCFComboBitsDeDados::Inicializa() {
    Preenche(kBitsDeDados, true);
}

void CCFComboParidade::Inicializa() {
    Preenche(kParidade, true);
}

void CCFComboBitsDeParada::Inicializa() {
    Preenche(kBitsDeParada, true);
}

void CCFComboTimeout::Inicializa() {
    Preenche(kTimeout, false);
}

void CCFComboLigadoDesligado::Inicializa() {
    clear();
    addItem(ParaQt("Ligado"), 1);
    addItem(ParaQt("Desligado"), 0);
    // Qt selects the first item added to an empty combo; this undoes it.
    setCurrentIndex(-1);
}

int CCFComboLigadoDesligado::GetLigado() {
    if (currentIndex() < 0) {
        setCurrentIndex(-1);
        return -1;
    }
    return currentData().toInt();
}

void CCFComboLigadoDesligado::SetLigado(int ligado) {
    if (const int indice = findData(ligado); indice >= 0)
        setCurrentIndex(indice);
}

void CCFComboPortaCOM::Inicializa(bool ordenado) {
    std::vector<std::string> portas;
    CCFAcessoRegistry::GetPortasCOM(portas);
    if (ordenado)
        std::ranges::stable_sort(portas, AntesNaLista);
    clear();
    for (const std::string& porta : portas)
        addItem(ParaQt(porta));
    setCurrentIndex(-1);
}

std::string CCFComboPortaCOM::GetPorta() const {
    return DeQt(currentText());
}

int CCFComboPortaCOM::GetNumeroPortaCom() const {
    const std::string porta = Apara(GetPorta());
    const size_t inicio = porta.find(kPrefixoPorta);
    if (inicio == std::string::npos)
        return 0;
    // sizeof counts the closing zero, hence the - 1: "COM12" is read from position 3, which leaves
    // "12".
    return InteiroInicial(std::string_view(porta).substr(inicio + sizeof kPrefixoPorta - 1));
}

void CCFComboPortaCOM::SetPorta(std::string_view porta) {
    for (int i = 0; i < count(); ++i) {
        if (IgualSemCaixa(DeQt(itemText(i)), porta)) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}

void CCFComboPortaCOM::SetNumeroPortaCom(int numero) {
    SetPorta(kPrefixoPorta + std::to_string(numero));
}
