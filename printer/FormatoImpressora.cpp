#include "printer/FormatoImpressora.h"

#include <algorithm>
#include <charconv>

#include "base/money/Moeda.h"
#include "base/text/Campos.h"

namespace FormatoImpressora {

std::string FormataValor(CURRENCY valor, int decimais) {
    return RemoveCaracteres(FormataValorDecimais(valor, decimais), ".");
}

std::string FormataValorCentavos(CURRENCY valor) {
    return RemoveZerosEsquerda(RemoveCaracteres(FormataValor(valor), ","));
}

std::string FormataZeros(int64_t valor, int largura) {
    return FormataInteiroCampo(valor, largura, /*comZeros=*/true);
}

std::string FormataPercentual(CURRENCY aliquota) {
    return FormataValorCampo(aliquota, 2, 4, /*semVirgula=*/true, /*comZeros=*/true);
}

std::string FormataAliquota(std::string_view codigo, char situacao, CURRENCY aliquota, bool comAliquota) {
    const std::string percentual = FormataPercentual(comAliquota ? aliquota : 0);
    switch (situacao) {
        case 'F': return "FF";
        case 'I': return "II";
        case 'N': return "NN";
        case 'T':
        case 'S': return comAliquota ? situacao + percentual : std::string(codigo);
        default: return percentual;
    }
}

std::string FormataAliquota(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    return FormataAliquota(VeCampo(item.szCodigoAliquota), item.cSituacaoTributaria, item.vAliquota, false);
}

std::string FormataAliquotaCV0909(std::string_view codigo, char situacao, char produtoOuServico) {
    switch (situacao) {
        case 'F':
        case 'I':
        case 'N': return situacao + std::string(produtoOuServico == 'P' ? "1" : "S1");
        case 'T':
        case 'S': return situacao + std::string(codigo);
        default: return {};
    }
}

bool EhCPFCNPJNulo(std::string_view documento) {
    const std::string digitos = RemoveCaracteres(documento, "./-");
    return digitos == "00000000000" || digitos == "00000000000000";
}

std::vector<std::string> SeparaTexto(std::string_view texto, char separador) {
    std::vector<std::string> pedacos = Separa(texto, separador);
    std::erase(pedacos, "");
    return pedacos;
}

std::string RetiraCampo(std::string_view& texto, size_t tamanho) {
    return Apara(RetiraCampoSemTrim(texto, tamanho));
}

std::string RetiraCampoSemTrim(std::string_view& texto, size_t tamanho) {
    std::string campo(texto.substr(0, tamanho));
    texto.remove_prefix(campo.size());
    return campo;
}

CURRENCY ConverteTextoDecimaisParaCY(std::string_view texto, int decimais) {
    // Padded, or a reply of "5" would be fifty cents; the sign goes in front of the padding.
    const bool negativo = texto.starts_with('-');
    std::string numero = PreencheEsquerda(texto.substr(negativo ? 1 : 0), decimais, '0');
    numero.insert(numero.size() - decimais, ",");
    return ConverteTextoParaCY(negativo ? "-" + numero : numero);
}

uint32_t ConverteTextoParaData(std::string_view texto) {
    CCFDataEx data;
    data.SetData(texto);
    return data.GetData();
}

CCFDataEx ConverteTextoParaDataHora(std::string_view texto) {
    CCFDataEx dataHora(ConverteTextoParaData(RetiraCampo(texto, 8)));
    dataHora.SetHora(RetiraCampo(texto, 6));
    return dataHora;
}

std::optional<uint32_t> ConverteHexa(std::string_view texto) {
    uint32_t valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [parou, erro] = std::from_chars(texto.data(), fim, valor, 16);
    return erro == std::errc() && parou == fim ? std::optional(valor) : std::nullopt;
}

bool EhNumeroDaResposta(std::string_view texto) {
    const std::string_view digitos = texto.starts_with('-') ? texto.substr(1) : texto;
    return std::ranges::all_of(digitos, [](char c) { return c >= '0' && c <= '9'; });
}

bool EhContadorDaResposta(std::string_view texto) {
    const std::string digitos = Apara(texto);
    return !digitos.empty() && !digitos.starts_with('-') && EhNumeroDaResposta(digitos);
}

void LeCampoResposta(std::string_view texto, uint16_t& numero) {
    numero = CYParaUInt16(ConverteTextoParaCY(texto));
}

void LeCampoResposta(std::string_view texto, uint32_t& numero) {
    numero = ConverteTextoParaInteiro(texto);
}

void LeCampoResposta(std::string_view texto, int32_t& numero) {
    numero = CYParaInt32(ConverteTextoParaCY(texto));
}

void LeCampoResposta(std::string_view texto, CURRENCY& valor) {
    valor = ConverteTextoDecimaisParaCY(texto);
}

bool TemNumero(const std::vector<std::string>& pedacos, size_t numero) {
    return std::ranges::count(pedacos, numero, ConverteTextoParaInteiro) != 0;
}

REG_PXPRINT_ALIQUOTA MontaAliquota(CURRENCY aliquota, size_t numero, bool issqn) {
    REG_PXPRINT_ALIQUOTA registro{.vAliquota = aliquota, .cISSQN = issqn};
    GravaCampo(registro.szCodigo, FormataZeros(static_cast<int64_t>(numero), 2));
    return registro;
}

}  // namespace FormatoImpressora
