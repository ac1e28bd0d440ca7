#pragma once

// The files exchanged with the TEF manager: lines of the form "ccc-nnn = value", where ccc is a field's code and nnn
// numbers the lines of a field that repeats.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace CampoTEF {
enum : uint16_t {
    Comando = 0,
    Identificacao = 1,
    NumeroCupom = 2,
    ValorTotal = 3,
    Moeda = 4,
    Pessoa = 6,  // a request's kind of customer; in a cheque's response, the holder's name
    CpfCnpj = 7,
    DataCheque = 8,
    Status = 9,
    RedeAdquirente = 10,
    TipoTransacao = 11,
    NSU = 12,
    CodigoAutorizacao = 13,
    TipoFinanciamento = 17,
    QuantidadeParcelas = 18,
    DataComprovante = 22,
    HoraComprovante = 23,
    DataPreDatado = 24,
    CodigoControle = 27,
    QuantidadeLinhas = 28,
    LinhaComprovante = 29,
    MensagemOperador = 30,
    CodigoAutenticacao = 32,
    Banco = 33,
    Agencia = 34,
    DigitoAgencia = 35,
    Conta = 36,
    DigitoConta = 37,
    NumeroCheque = 38,
    NomeAdministradora = 40,
    NomeVersaoAutomacao = 701,
    Capacidades = 706,
    ValorOriginal = 707,
    ValorTroco = 708,
    ValorDesconto = 709,
    LinhaCupomReduzido = 711,
    LinhaViaCliente = 713,
    LinhaViaEstabelecimento = 715,
    EmpresaAutomacao = 716,
    StatusConfirmacao = 729,
    TipoOperacao = 730,
    TipoCartao = 731,
    TipoFinanciamentoGerenciador = 732,
    VersaoInterface = 733,
    NomeAutomacao = 735,
    VersaoAutomacao = 736,
    ViasComprovante = 737,
    RegistroCertificacao = 738,
    Fim = 999,
};
}

// A command, and the fields that its request may carry in the order in which they are written.
struct LeiauteTEF {
    std::string_view comando;
    uint8_t comandoRegistro;  // the ComandoTEF of the record that its response fills; 0 when it has no response
    std::span<const uint16_t> campos;
};

extern const LeiauteTEF kLeiauteATV;  // is the manager there?
extern const LeiauteTEF kLeiauteADM;  // the manager's own functions
extern const LeiauteTEF kLeiauteCRT;  // card payment
extern const LeiauteTEF kLeiauteCNC;  // cancellation of a confirmed payment
extern const LeiauteTEF kLeiauteCHQ;  // cheque query
extern const LeiauteTEF kLeiauteCNF;  // confirmation
extern const LeiauteTEF kLeiauteNCN;  // non-confirmation, which undoes the transaction

// The ComandoTEF of a command's name, in any case; 0 for any other text.
uint8_t GetComandoTEF(std::string_view comando);

// The command that produces records of a ComandoTEF; null when there is none.
const LeiauteTEF* GetLeiauteTEF(uint8_t comandoRegistro);

// False for a field that this command's response is not read for.
bool RespostaTemCampo(const LeiauteTEF& leiaute, uint16_t campo);

struct LinhaTEF {
    uint16_t campo;
    uint16_t sequencia;
    std::string valor;
};

// Any text reads as some line; numbers that cannot be read are 0.
LinhaTEF InterpretarLinha(std::string_view linha);

// With its line end, and empty for an empty value. A line break in the value becomes a blank.
std::string MontarComando(uint16_t campo, std::string_view valor);

// As the files carry them.
std::string FormataIdentificacao(int64_t numero);
std::string FormataNumeroCupom(uint32_t coo);
