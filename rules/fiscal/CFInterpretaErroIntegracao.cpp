/*
 * Turns failures reported by the ERP into text for the user. Invoice failures are looked up in a
 * table compiled in here, by the low 16 bits of the HRESULT, while other messages are read by
 * number from the ERP's message file. Neither method keeps any state, so they can be called in any
 * order.
 */
#include "rules/fiscal/CFInterpretaErroIntegracao.h"

#include <algorithm>

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"

namespace {

// The description is a view on a string literal, which lives as long as the program, so nothing is
// copied or freed.
struct ErroNotaFiscal {
    uint16_t codigo;
    std::string_view descricao;
};

// Searched from the top, so the order is only for the reader and a new code may go anywhere. Each
// code appears once; if one were repeated, the first entry would win. Texts do repeat, as with
// 10021 and 10030, so a description does not identify its code.
constexpr ErroNotaFiscal kErros[] = {
    {10001, "Valor Total dos Serviços inválido."},
    {10002, "Valor do Desconto dos Serviços inválido."},
    {10003, "Valor do Desconto dos Serviços superior ao valor dos serviços."},
    {10004, "Valor do Frete inválido."},
    {10005, "Valor do Seguro inválido."},
    {10006, "Valor das Despesas Acessórias inválido."},
    {10007, "Valor do Desconto Total inválido."},
    {10008, "Valor do Acréscimo Total inválido."},
    {10009, "Valor Total a Pagar inválido."},
    {10010, "Valor Total Líquido dos serviços inválido."},
    {10011, "Valor Total Líquido da Nota Fiscal inválido."},
    {10012, "Quantidade de Volumes inválido."},
    {10013, "Peso Bruto Volumes inválido."},
    {10014, "Peso Líquido Volumes inválido."},
    {10015, "Peso Líquido superior ao Peso Bruto."},
    {10016, "Destinatário/Remetente não informado."},
    {10017, "Destinatário/Remetente inválido."},
    {10018, "Destinatário/Remetente não possui característica Cliente ou Fornecedor."},
    {10019, "Representante inválido."},
    {10020, "Representante não possui característica de \"Representante\"."},
    {10021, "Transportadora inválida."},
    {10022, "Transportadora não possui característica de \"Transportadora\"."},
    {10023, "Data de Emissão anterior a data atual."},
    {10024, "Data de Entrada/Saída anterior a Data de Emissão."},
    {10025, "Hora de Entrada/Saída inválida."},
    {10026, "Filial não informada."},
    {10027, "Filial inválida."},
    {10028, "Condição de Pagamento inválida."},
    {10029, "Itens da Nota Fiscal não informados."},
    {10030, "Transportadora inválida."},
    {10031, "Identificação \"Transporte a Cargo de\" inválida.."},
    {10032, "Identificação \"Quem paga Frete\" inválida."},
    {10033, "Identificação  \"Tipo de NF\" inválida."},
    {10034, "Vendedor inválido."},
    {10035, "Situação de Serviço inválida."},
    {10036, "Situação de Serviço inválida."},
    {10037, "Tipo de Cobrança inválido."},
    {10038, "Valor Total dos Produtos inválido."},
    {10039, "Valor do Desconto dos Produtos inválido."},
    {10040, "Valor do Desconto dos Produtos inválido."},
    {10041, "Natureza de Operação inválida."},
    {10042, "Natureza de Operação inválida."},
    {10043, "Série inválida."},
    {10044, "Falha ao ler itens da Condição de Pagamento."},
    {10045, "Falha ao ler Mestre do Talvo Comercial."},
    {10046, "Filial da Natureza de Operação diferente da Filial da NF."},
    {10047, "Filial da Situação de Serviço diferente da Filial da NF."},
    {10048, "Valor do FUNRURAL inválido."},
    {13001, "Valor da parcela inválido."},
    {13002, "Data de vencimento da parcela inferior à data de emissão da NF."},
    {13003, "Forma de pagamento inválida."},
    {13004, "Tipo de vencimento inválido."},
};

}  // namespace

std::string CCFInterpretaErroIntegracao::GetDescricaoErroFT(HRESULT hr) {
    // Keeps only the low half of the HRESULT: 0x80042711 becomes 0x2711, which is 10001, the first
    // entry of the table.
    const auto codigo = static_cast<uint16_t>(hr);
    const auto erro = std::ranges::find(kErros, codigo, &ErroNotaFiscal::codigo);
    // The whole HRESULT is shown beside the code, since the cast drops its upper half. A code that
    // is not in the table still gives a full message, with a general description.
    return Formata("Não foi possível gerar a nota fiscal.\n\nHR: %i\nCódigo de Erro: %i\nDescrição: %s",
                   static_cast<uint32_t>(hr), codigo,
                   erro != std::end(kErros) ? erro->descricao : "Erro desconhecido.");
}

std::string CCFInterpretaErroIntegracao::GetTextoMensagemCE(NumeroMensagem codigo) {
    // LeTextoMensagem needs this flag, but it is not passed on: the caller receives only the text.
    bool semTexto = false;
    return LeTextoMensagem(codigo, semTexto, kArquivoMensagensERP);
}
