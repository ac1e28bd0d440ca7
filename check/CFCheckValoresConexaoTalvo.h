#pragma once

#include <chrono>
#include <span>

#include "check/CFCheckValores.h"

class CCFArqEx;
class CCFArqDyn;

namespace Verificacao {
struct ArquivoGrupo;
}

// The master tables that the import from the ERP fills: nineteen groups of files in a fixed order, each file that
// exists checked record by record, and then, in the company's data folder, the compressed copies that the terminals
// download in their place. A group whose table cannot be had ends the run.
class CCFCheckValoresConexaoTalvo : public CCFCheckValores {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;

    // How long a compressed copy and its table must stand still before a copy that differs is an error.
    static constexpr std::chrono::seconds kAssentamentoCopia{60};

    // ---- What the rule tables call: child files opened for reading, or null having said why.

    CCFArqEx* ArquivoFiliaisUsuario();
    CCFArqEx* ArquivoParcelasCondicaoPagto();
    CCFArqEx* ArquivoItensTabelaPreco();
    CCFArqEx* ArquivoAliquotasICMS();
    CCFArqEx* ArquivoAliquotasISS();
    CCFArqEx* ArquivoAliquotasIPI();
    CCFArqEx* ArquivoAliquotasPisCofins();
    CCFArqEx* ArquivoComposicao();
    CCFArqEx* ArquivoInfoFiscal();
    CCFArqEx* ArquivoInfoExtra();
    CCFArqEx* ArquivoItensGrade();
    CCFArqEx* ArquivoAliquotasECF();
    CCFArqDyn* TextosEquipamento();
    CCFArqDyn* TextosMarcaModelo();

    // A user's place is his ERP pointer, so the file has all-zero gaps that hold no user. The password is checked
    // unmasked and never shown.
    void VerificaUsuario(const uint8_t* registro);
    void VerificaPonteiroProdutoServico(const uint8_t* registro);
    // The printer, COO, date and time of a stock control that is in use.
    void VerificaCtrlEstoqueAtivo(const uint8_t* registro);
    // The COO at 12 of the latest refresh, of the printer at 4 on the day at 20. The till that opened its day gave it
    // to the server before it sent its log.
    void VerificaLogCOOAtualizacao(const uint8_t* registro);

private:
    HRESULT VerificaGrupo(HRESULT buffer, std::span<const Verificacao::ArquivoGrupo> arquivos);
    HRESULT VerificaSaldoEstoque();
    // Each copy that exists must expand to its table. The services make a table's copy after they change it, each in
    // its turn and without the table's lock, so for a moment a copy may be behind its table, or even made from the
    // table as it was just before a write: a copy that differs while it or its table changed within the last
    // kAssentamentoCopia is a warning, and an error once both have stood still for longer.
    HRESULT VerificaCopiasCompactadas();
};
