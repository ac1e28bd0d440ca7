/*
 * Defines which fields each TEF command sends and turns single lines of the exchange files into
 * values and back. A layout joins the command's text, the code under which it is recorded and its
 * ordered field list; a request is built by walking that list and passing each value to
 * MontarComando. In the other direction, InterpretarLinha splits a line and RespostaTemCampo says
 * whether the field counts for that command's response. The layouts are shared constants
 * recognised by their address, so they must be passed by reference and not copied.
 */
#include "tef/LeiauteTEF.h"

#include <algorithm>

#include "base/Trace.h"
#include "base/money/Moeda.h"
#include "base/text/Campos.h"
#include "base/text/Texto.h"
#include "data/records/cupom/CFDadosCupomTEF.h"

namespace {

using namespace CampoTEF;

// In this and the following lists the order is that of the lines in the file. Fim has to stay
// last, as it closes the request.
constexpr uint16_t kCamposATV[] = {Comando, Identificacao, Fim};

// The only list with TipoOperacao, although MontarArquivo offers a value for it to each command.
constexpr uint16_t kCamposADM[] = {Comando,
                                   Identificacao,
                                   NomeVersaoAutomacao,
                                   Capacidades,
                                   EmpresaAutomacao,
                                   TipoOperacao,
                                   TipoCartao,
                                   TipoFinanciamentoGerenciador,
                                   VersaoInterface,
                                   NomeAutomacao,
                                   VersaoAutomacao,
                                   RegistroCertificacao,
                                   Fim};

constexpr uint16_t kCamposCRT[] = {Comando,
                                   Identificacao,
                                   NumeroCupom,
                                   ValorTotal,
                                   Moeda,
                                   Pessoa,
                                   CpfCnpj,
                                   NomeVersaoAutomacao,
                                   Capacidades,
                                   EmpresaAutomacao,
                                   TipoCartao,
                                   TipoFinanciamentoGerenciador,
                                   VersaoInterface,
                                   NomeAutomacao,
                                   VersaoAutomacao,
                                   RegistroCertificacao,
                                   Fim};

// Besides the fields of a sale, it names the transaction to be cancelled by its network, NSU,
// authorization, date and hour, which IncluiTransacao supplies.
constexpr uint16_t kCamposCNC[] = {Comando,
                                   Identificacao,
                                   NumeroCupom,
                                   ValorTotal,
                                   Moeda,
                                   Pessoa,
                                   CpfCnpj,
                                   RedeAdquirente,
                                   NSU,
                                   CodigoAutorizacao,
                                   DataComprovante,
                                   HoraComprovante,
                                   NomeVersaoAutomacao,
                                   Capacidades,
                                   EmpresaAutomacao,
                                   TipoCartao,
                                   VersaoInterface,
                                   NomeAutomacao,
                                   VersaoAutomacao,
                                   RegistroCertificacao,
                                   Fim};

// The fields from DataCheque to NumeroCheque get their values from IncluiCheque.
constexpr uint16_t kCamposCHQ[] = {Comando,
                                   Identificacao,
                                   NumeroCupom,
                                   ValorTotal,
                                   Moeda,
                                   DataCheque,
                                   Banco,
                                   Agencia,
                                   DigitoAgencia,
                                   Conta,
                                   DigitoConta,
                                   NumeroCheque,
                                   NomeVersaoAutomacao,
                                   Capacidades,
                                   EmpresaAutomacao,
                                   Fim};

// Confirming and undoing send the same fields; only the command's text differs between CNF and
// NCN.
constexpr uint16_t kCamposConfirmacao[] = {Comando, Identificacao,  NumeroCupom,     RedeAdquirente,
                                           NSU,     CodigoControle, VersaoInterface, RegistroCertificacao,
                                           Fim};

// ATV, CNF and NCN are left out because they have no recorded command of their own: their code is
// 0, which GetComandoTEF also returns for an unknown text.
constexpr const LeiauteTEF* kComResposta[] = {&kLeiauteCRT, &kLeiauteADM, &kLeiauteCNC, &kLeiauteCHQ};

constexpr int kLarguraIdentificacao = 10;
constexpr int kLarguraNumeroCupom = 6;

// Takes a three-character number and the mark after it off the front of the text.
uint16_t TiraNumero(std::string& texto) {
    const uint16_t numero = CYParaUInt16(ConverteTextoParaCY(Apara(Esquerda(texto, 3))));
    // From "012-001 = 123" the first call takes 12 and leaves "001 = 123". The second takes 1,
    // trims the blank before the equals sign, drops the sign and leaves " 123".
    texto = Meio(AparaEsquerda(Meio(texto, 3)), 1);
    return numero;
}

}  // namespace

constinit const LeiauteTEF kLeiauteATV{"ATV", 0, kCamposATV};
constinit const LeiauteTEF kLeiauteADM{"ADM", ComandoTEF::Administrativa, kCamposADM};
constinit const LeiauteTEF kLeiauteCRT{"CRT", ComandoTEF::Pagamento, kCamposCRT};
constinit const LeiauteTEF kLeiauteCNC{"CNC", ComandoTEF::CancelamentoPagamento, kCamposCNC};
constinit const LeiauteTEF kLeiauteCHQ{"CHQ", ComandoTEF::ConsultaCheque, kCamposCHQ};
constinit const LeiauteTEF kLeiauteCNF{"CNF", 0, kCamposConfirmacao};
constinit const LeiauteTEF kLeiauteNCN{"NCN", 0, kCamposConfirmacao};

// Ignores case, unlike EhConsistente, which wants the command exactly as it was sent.
uint8_t GetComandoTEF(std::string_view comando) {
    for (const LeiauteTEF* leiaute : kComResposta) {
        if (IgualSemCaixa(comando, leiaute->comando))
            return leiaute->comandoRegistro;
    }
    return 0;
}

// Null for a code that no response layout has, so callers must test the result before using it.
const LeiauteTEF* GetLeiauteTEF(uint8_t comandoRegistro) {
    const auto leiaute = std::ranges::find(kComResposta, comandoRegistro, &LeiauteTEF::comandoRegistro);
    return leiaute != std::end(kComResposta) ? *leiaute : nullptr;
}

// A field answered with false is skipped by ValidarArquivo: it is neither stored nor checked.
// Fields not named here pass, including unknown ones, which Resposta then leaves without effect.
bool RespostaTemCampo(const LeiauteTEF& leiaute, uint16_t campo) {
    const bool cheque = &leiaute == &kLeiauteCHQ;
    switch (campo) {
        case Moeda: return &leiaute != &kLeiauteADM;
        case Pessoa:
        case CpfCnpj:
        case CodigoAutenticacao: return cheque;
        case TipoFinanciamento:
        case QuantidadeParcelas:
        case DataPreDatado: return &leiaute == &kLeiauteADM || &leiaute == &kLeiauteCRT;
        case ValorOriginal:
        case ValorTroco:
        case ValorDesconto: return !cheque;
        default: return true;
    }
}

LinhaTEF InterpretarLinha(std::string_view linha) {
    GravaTrace("Linha interpretada: %s\n", linha);
    std::string resto(linha);
    const uint16_t campo = TiraNumero(resto);
    const uint16_t sequencia = TiraNumero(resto);
    // Only the first equals sign was dropped, so another one inside the value is kept.
    return {campo, sequencia, Apara(resto)};
}

std::string MontarComando(uint16_t campo, std::string_view valor) {
    // An empty value gives no line at all, which is how optional fields stay out of a request.
    if (valor.empty())
        return {};
    // The closing line repeats its own field number in the place of the sequence; the others carry
    // 000, so field 3 with value 5 becomes "003-000 = 5".
    std::string linha = Formata("%03d-%03d = %s", campo, campo == Fim ? Fim : 0, valor);
    // A line break inside a value would start a new line in the file, so each such character
    // becomes a blank. The real line end is added only afterwards and is not affected.
    std::ranges::replace_if(
        linha, [](char letra) { return letra == '\r' || letra == '\n'; }, ' ');
    GravaTrace("Gravar linha: %s\n", linha);
    return linha + "\r\n";
}

// Serves both the request and the check of the response, so a change of width affects what
// EhConsistente accepts.
std::string FormataIdentificacao(int64_t numero) {
    return FormataInteiroCampo(numero, kLarguraIdentificacao, true);
}

std::string FormataNumeroCupom(uint32_t coo) {
    return FormataInteiroCampo(coo, kLarguraNumeroCupom, true);
}
