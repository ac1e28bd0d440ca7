#pragma once

// The reads that the generators share. Each gives false with the reason in the connection's last error.

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/Codigos.h"
#include "base/Tipos.h"
#include "data/access/Declaracoes.h"
#include "data/records/CFArray.h"
#include "data/records/produto/CFDadosProdutoServico.h"

class CCFBufferDados;

// The sales that a fiscal printer records.
inline constexpr uint8_t kOrigensCupomFiscal =
    OrigemVenda::Caixa | OrigemVenda::PreVenda | OrigemVenda::DAV | OrigemVenda::DAVOS | OrigemVenda::NotaManual;

struct Periodo {
    uint32_t inicio = 0;
    uint32_t fim = 0;
};

// How the tax rules number the documents that are paid.
enum class TipoDocumentoPago : uint16_t { CupomFiscal = 1, ComprovanteNaoFiscal = 2, NotaFiscal = 3 };

// Leaves a warning as the connection's last error, with a failed result that carries its number, and gives false.
bool FalhaCom(CCFBufferDados& dados, NumeroMensagem mensagem);
// The same, told by a text that says more than the message, such as which file and why; the number stays for callers
// that test for it.
bool FalhaCom(CCFBufferDados& dados, NumeroMensagem mensagem, std::string_view texto);

// Every refusal for what could not be read goes through here, with the failure of the read. A read that failed the
// run (EhFalhaDaExecucao: a file that could not be opened, read or locked, no descriptor left, the host gone) is no
// finding about the data: the answer is then that failure itself, with its own message number or none, told by
// `texto`, which names the cause and what could not be read. A read that found the record damaged is the finding
// `mensagem`, told by `texto`.
bool FalhaDeLeitura(CCFBufferDados& dados, HRESULT causa, NumeroMensagem mensagem, std::string_view texto);
// The same, told by the text of the finding `dano` or, for a read that failed the run, by that of `daExecucao`, which
// asks for no restore of files that may be sound. Both take `valores`.
bool FalhaDeLeitura(CCFBufferDados& dados, HRESULT causa, NumeroMensagem dano, NumeroMensagem daExecucao,
                    std::initializer_list<std::string> valores);

// Reports `feitos` of `total` items of a step to whoever waits for the work on that connection. False, with
// TrabalhoCancelado as the connection's reason, once the work is to stop: a loop that asks before it writes anything
// then ends as if it had failed, and leaves nothing behind.
bool Prossegue(CCFBufferDados& dados, std::string_view etapa, uint64_t feitos, uint64_t total);

// An invoice's instalment whose form of payment is not registered (721), or, `semForma`, that names none at all, so
// that no means of payment can declare it: the text names the instalment and the invoice.
bool FalhaFormaDaParcela(CCFBufferDados& dados, const CCFDadosNotaFiscal& nota, uint8_t parcela, bool semForma);

// For the operations that a replica refuses with a result of 0: an empty answer would pass for a period without any.
bool FoiAtendida(CCFBufferDados& dados, HRESULT resultado);

// Visits the coupons that pass the filter, in stored order and with the LeituraCupom parts asked for, until a visit
// gives false or the work is stopped (Prossegue, before each coupon). Only a batch is in memory at a time. A COO that a
// printer gave twice in a day (a copy of a coupon's record) ends the visits with false and a warning that names it,
// since a file would declare that sale twice. When the filter takes every coupon of its printers' days (no filter but
// branch, printer, dates and origins that hold every printed one), the days visited are then held against what their
// printers counted (CCFConferenciaMovimento): a damage gives false with a warning that names printer, day and what
// disagrees. A sale cut short is no damage.
bool ParaCadaCupom(CCFBufferDados& dados, const _REG_CF_FILTRO_CUPOMPS& filtro, uint32_t partes,
                   const std::function<bool(const CCFDadosCupom&)>& visita);

// The daily summaries that pass the filter. A read that fails leaves a warning that names the day whose files could not
// be read and why; `trava`, when given, is held around each read.
bool BuscaMapasResumo(CCFBufferDados& dados, const _REG_CF_FILTRO_MAPA_RESUMOPS& filtro,
                      CCFArray<CCFDadosMapaResumo>* mapas, std::mutex* trava = nullptr);

// The printer's serial number, or its position where the serial cannot be read.
std::string NomeECF(CCFBufferDados& dados, uint32_t ecf);

// Whether a file of one establishment was given its branch. Position 0 names none: its record of zeros would give a
// file of no establishment that holds every branch's documents, so it is refused as a branch not given.
bool FilialInformada(CCFBufferDados& dados, uint32_t filial);

// The branch that a file of one establishment declares, once FilialInformada holds.
bool LeFilialDoArquivo(CCFBufferDados& dados, uint32_t filial, CCFDadosFilial* dadosFilial);

// The branch's invoices that stand: neither cancelled, denied nor voided.
bool BuscaNotasNormais(CCFBufferDados& dados, uint32_t filial, Periodo periodo, CCFArray<CCFDadosNotaFiscal>* notas);

// What each form of payment settled, per day and printer, in the sales of those origins.
bool BuscaValoresPagos(CCFBufferDados& dados, uint32_t filial, Periodo periodo, uint8_t origens,
                       CCFArray<CCFDadosValorFormaPagamento>* valores);

// The printers in use at a branch; with 0, at every branch of the user.
bool BuscaEmissoresDaFilial(CCFBufferDados& dados, uint32_t filial, CCFArray<CCFDadosEmissorECF>* emissores);

struct Comprador {
    std::string nome;
    std::string cpfCnpj;  // digits only
};

// The registered customer, else the one typed into the document, else nobody.
bool LeComprador(CCFBufferDados& dados, const CCFDadosCupom& cupom, Comprador* comprador);
bool LeComprador(CCFBufferDados& dados, const CCFDadosPVDAV& dav, Comprador* comprador);
// Position 0 is nobody.
bool LeComprador(CCFBufferDados& dados, uint32_t cliente, Comprador* comprador);

// What an item's line says of its product.
struct ProdutoFiscal {
    std::string codigo;
    std::string nome;
    std::string nomeSemGrade;
    std::string unidade;
    uint8_t decimaisQuantidade = 0;
    uint8_t decimaisValor = 0;
    uint8_t indicadorIAT = 0;
    uint8_t indicadorPPT = 0;
};

// The products of one file, each read once. Their codes are those in force on `data`.
class CCFProdutosFiscais {
public:
    CCFProdutosFiscais(CCFBufferDados& dados, uint32_t data) : m_dados(dados), m_data(data) {}

    // Null when the product or its unit can't be read. It lasts as long as this object.
    const ProdutoFiscal* Le(uint32_t chave);
    // The same, for a product that the caller has read.
    const ProdutoFiscal* Descreve(const CCFDadosProdutoServico& produto);

    // Keeps the products of one search, so that a later read of any of them is a look-up: a product read alone walks
    // the whole file of codes. `Le` and `Guardado` then answer from them; a product that the search left out, such as
    // a deleted one, is still read alone.
    void Guarda(CCFArray<CCFDadosProdutoServico>&& produtos);
    // Null when it was not kept.
    const CCFDadosProdutoServico* Guardado(uint32_t chave) const;

private:
    CCFBufferDados& m_dados;
    uint32_t m_data;
    std::unordered_map<uint32_t, ProdutoFiscal> m_produtos;
    CCFArray<CCFDadosProdutoServico> m_guardados;
    std::unordered_map<uint32_t, size_t> m_indiceGuardados;
};
