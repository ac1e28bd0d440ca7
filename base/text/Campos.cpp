#include "base/text/Campos.h"

#include "base/dates/CFDataEx.h"
#include "base/dates/Calendario.h"
#include "base/money/Moeda.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"

namespace {

std::string AjustaNumero(std::string_view numero, int largura, bool comZeros) {
    return Esquerda(PreencheEsquerda(numero, comZeros ? largura : 0, '0'), largura);
}

}  // namespace

std::string FormataDataDMA(uint32_t data, std::string_view separador) {
    return CCFDataEx(data).GetData(separador);
}

std::string FormataDataAMD(uint32_t data, std::string_view separador) {
    return CCFDataEx(data).GetDataAMD(separador);
}

std::string FormataHoraHM(uint32_t hora, std::string_view separador) {
    const CCFDataEx momento(0, hora);
    return Formata("%02i%s%02i", momento.GetHoras(), separador, momento.GetMinutos());
}

std::string FormataHoraHMS(uint32_t hora, std::string_view separador) {
    return CCFDataEx(0, hora).GetHora(separador);
}

// A damaged date or time must not push the following fields out of place.
std::string FormataDataCampo(uint32_t data) {
    return Esquerda(FormataDataDMA(data, ""), 8);
}

std::string FormataHoraCampo(uint32_t hora) {
    return Esquerda(FormataHoraHMS(hora, ""), 6);
}

std::string FormataValorCampo(CURRENCY valor, int decimais, int largura, bool semVirgula, bool comZeros) {
    const std::string numero = RemoveCaracteres(FormataValorDecimais(valor, decimais), semVirgula ? ".-," : ".-");
    return AjustaNumero(semVirgula && !comZeros ? RemoveZerosEsquerda(numero) : numero, largura, comZeros);
}

std::string FormataValorLargura(CURRENCY valor, int decimais, int largura) {
    return FormataValorCampo(valor, decimais, largura, false, false);
}

std::string FormataValorSemPontuacao(CURRENCY valor) {
    return MantemDigitos(FormataValorDecimais(valor, 2));
}

std::string FormataValorCampo(std::string_view texto, int largura, bool comZeros) {
    return AjustaNumero(RemoveCaracteres(texto, "./-"), largura, comZeros);
}

std::string FormataDoisDigitos(std::string_view texto) {
    return FormataValorCampo(texto, 2, true);
}

std::string FormataTextoCampo(std::string_view texto, int largura) {
    return PreencheDireita(Esquerda(texto, largura), largura);
}

std::string FormataInteiroCampo(int64_t valor, int largura, bool comZeros) {
    return Esquerda(Formata("%0*I64d", comZeros ? largura : 0, valor), largura);
}

std::string FormataNumero(int64_t valor, int largura, bool comZeros) {
    return Formata("%0*I64d", comZeros && largura > 0 ? largura : 0, valor);
}

std::string FormataPonteiroMesAno(uint32_t ponteiro) {
    constexpr int kBitsDoMes = 12;
    const std::string mesAno = ConverteMesesParaTexto(ponteiro % (1 << kBitsDoMes), false);
    return Formata("%s-%06d", MantemDigitos(mesAno), ponteiro >> kBitsDoMes);
}

std::string RemoveZerosEsquerda(std::string_view texto) {
    return PreencheEsquerda(AparaEsquerda(texto, "0"), 1, '0');
}

std::string RemoveQuebrasLinha(std::string_view texto) {
    return RemoveCaracteres(texto, "\r\n");
}
