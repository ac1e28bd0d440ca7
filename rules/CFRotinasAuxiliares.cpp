#include "rules/CFRotinasAuxiliares.h"

#include "base/Criptografia.h"
#include "base/dates/CFDataEx.h"
#include "base/money/Moeda.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "rules/calculo/Aritmetica.h"

namespace {

constexpr int kNaoServe = -1;
constexpr int kGenerica = 0;
constexpr int kPropria = 1;

int Afinidade(uint32_t chaveDaEntrada, uint32_t chave) {
    if (chave == 0)
        return kNaoServe;
    if (chaveDaEntrada == chave)
        return kPropria;
    return chaveDaEntrada == 0 ? kGenerica : kNaoServe;
}

// The first of the entries with the highest affinity.
template <class Entrada>
Entrada Escolhe(const CCFArray<Entrada>& lista, auto afinidade) {
    Entrada escolhida;
    int melhor = kNaoServe;
    for (const Entrada& entrada : lista) {
        if (const int atual = afinidade(entrada); atual > melhor) {
            melhor = atual;
            escolhida = entrada;
        }
    }
    return escolhida;
}

CCFDadosProdutoServicoPisCofins EscolheVigente(const CCFArray<CCFDadosProdutoServicoPisCofins>& lista, uint32_t filial,
                                               uint32_t data) {
    const uint32_t dia = data != 0 ? data : CCFDataEx::Hoje().GetData();
    return Escolhe(lista, [&](const auto& entrada) {
        const uint32_t fim = entrada.GetDataFinalVigencia();
        const bool vigente = entrada.GetDataInicioVigencia() <= dia && (fim == 0 || fim >= dia);
        return vigente ? Afinidade(entrada.GetPonteiroFilial(), filial) : kNaoServe;
    });
}

template <class Info>
Info EscolheInfo(const CCFArray<Info>& lista, uint32_t filial) {
    Info ultimaGenerica;
    for (const Info& info : lista) {
        const int afinidade = Afinidade(info.GetPonteiroFilial(), filial);
        if (afinidade == kPropria)
            return info;
        if (afinidade == kGenerica)
            ultimaGenerica = info;
    }
    return ultimaGenerica;
}

std::string Embaralha(std::string_view texto, uint32_t data, uint32_t numero) {
    constexpr size_t kTamanhoMaximo = 100;
    std::string bytes(texto.substr(0, kTamanhoMaximo));
    CriptografaDados(static_cast<uint16_t>(bytes.size()), data, numero, reinterpret_cast<uint8_t*>(bytes.data()));
    return CCFRotinasAuxiliares::ConverteParaHexadecimal(bytes);
}

}  // namespace

void CCFRotinasAuxiliares::GetAliquotaICMS(uint32_t filial, std::string_view uf, const CCFDadosProdutoServico* produto,
                                           CCFDadosProdutoServicoICMS* icms) {
    *icms = Escolhe(produto->GetRefListaICMS(), [&](const auto& entrada) {
        const int daFilial = Afinidade(entrada.GetPonteiroFilial(), filial);
        const std::string estado = entrada.GetSiglaUF();
        if (uf.empty() || daFilial == kNaoServe || (!estado.empty() && estado != uf))
            return kNaoServe;
        return 2 * daFilial + (estado.empty() ? kGenerica : kPropria);
    });
}

void CCFRotinasAuxiliares::GetAliquotaIPI(uint32_t filial, const CCFDadosProdutoServico* produto,
                                          CCFDadosProdutoServicoIPI* ipi) {
    *ipi = Escolhe(produto->GetRefListaIPI(),
                   [&](const auto& entrada) { return Afinidade(entrada.GetPonteiroFilial(), filial); });
}

void CCFRotinasAuxiliares::GetAliquotaISS(uint32_t municipio, const CCFDadosProdutoServico* produto,
                                          CCFDadosProdutoServicoISS* iss) {
    *iss = Escolhe(produto->GetRefListaISS(),
                   [&](const auto& entrada) { return Afinidade(entrada.GetPonteiroTalvoMunicipio(), municipio); });
}

void CCFRotinasAuxiliares::GetAliquotaPIS(uint32_t filial, uint32_t data, const CCFDadosProdutoServico* produto,
                                          CCFDadosProdutoServicoPisCofins* pis) {
    *pis = EscolheVigente(produto->GetRefListaPIS(), filial, data);
}

void CCFRotinasAuxiliares::GetAliquotaCOFINS(uint32_t filial, uint32_t data, const CCFDadosProdutoServico* produto,
                                             CCFDadosProdutoServicoPisCofins* cofins) {
    *cofins = EscolheVigente(produto->GetRefListaCOFINS(), filial, data);
}

void CCFRotinasAuxiliares::GetInfoFiscalFilial(uint32_t filial, const CCFDadosProdutoServico* produto,
                                               CCFDadosProdutoServicoInfoFiscal* info) {
    *info = EscolheInfo(produto->GetRefListaInfoFiscal(), filial);
}

void CCFRotinasAuxiliares::GetInfoExtraFilial(uint32_t filial, const CCFDadosProdutoServico* produto,
                                              CCFDadosProdutoServicoInfoExtra* info) {
    *info = EscolheInfo(produto->GetRefListaInfoExtra(), filial);
}

CURRENCY CCFRotinasAuxiliares::CalculaPisCofins(uint16_t cst, CURRENCY aliquota, CURRENCY base, CURRENCY quantidade) {
    switch (cst) {
        case CSTPisCofins::AliquotaBasica:
        case CSTPisCofins::AliquotaDiferenciada:
        case CSTPisCofins::Substituicao: return DoubleParaCY(CYParaDouble(aliquota) / 100 * CYParaDouble(base));
        case CSTPisCofins::PorUnidade: return MultiplicaEmDouble(aliquota, quantidade);
        default: return 0;
    }
}

std::string CCFRotinasAuxiliares::ConverteParaHexadecimal(std::string_view texto) {
    std::string hexadecimal = texto.empty() ? "0" : "";
    for (const signed char byte : texto)
        hexadecimal += Formata("%X", static_cast<uint32_t>(byte));
    return hexadecimal;
}

std::string CCFRotinasAuxiliares::GetVendaBrutaCriptografada(CURRENCY valor, uint32_t data, uint32_t numero) {
    return Embaralha(RemoveCaracteres(ConverteCYParaTexto(valor), ",."), data, numero);
}

std::string CCFRotinasAuxiliares::GetNumeroSerialCriptografado(std::string_view serial, uint32_t data,
                                                               uint32_t numero) {
    return Embaralha(serial, data, numero);
}

std::string CCFRotinasAuxiliares::RegToString(const _REG_CF_TEXTOPS& registro) {
    return std::string(LeTexto(registro, &_REG_CF_TEXTOPS::pListaBytes));
}

HRESULT CCFRotinasAuxiliares::StringToReg(std::string_view texto, _REG_CF_TEXTOPS* registro) {
    *registro = {};
    try {
        DefineTexto(*registro, &_REG_CF_TEXTOPS::pListaBytes, texto);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}
