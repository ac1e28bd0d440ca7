#pragma once

#include <map>
#include <vector>

#include "check/CFCheckValoresPeriodo.h"
#include "data/files/records/RegCupom.h"
#include "data/records/cupom/NumeroCOO.h"
#include "fiscal/paf/ConferenciaMovimento.h"

class CCFArqEx;
class CCFArqDyn;
class CCFArqBufferCupom;

// One month of a company's coupon files: the thirteen kinds of day file in a fixed order, each day file with the file
// rules and each record with the rules of its kind. The blocks, pointers and text keys of a record are looked for in
// the group of files of the same day, which the coupon table opens once per day.
class CCFCheckValoresCupom : public CCFCheckValoresPeriodo {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;

    // ---- What the rule tables call: the day's files, or null having said why.

    CCFArqEx* ArquivoItens();
    CCFArqEx* ArquivoLotes();
    CCFArqEx* ArquivoPagamentos();
    CCFArqEx* ArquivoParcelas();
    CCFArqEx* ArquivoFormasPagto();
    CCFArqEx* ArquivoIndicesParcela();
    CCFArqEx* ArquivoTEF();
    CCFArqEx* ArquivoCheques();
    CCFArqEx* ArquivoDadosCliente();
    CCFArqEx* ArquivoNotasFiscais();
    CCFArqEx* ArquivoEspelhos();
    CCFArqDyn* ArquivoTextos();

    // The totals of a coupon that was not cancelled before its end.
    void VerificaTotaisCupom(const uint8_t* registro);
    // The withdrawal of a cheque, when it was withdrawn.
    void VerificaRetiradaCheque(const uint8_t* registro);
    // A COO that an earlier coupon of the day holds: a restore or copy gone wrong, which every book would declare
    // twice.
    // It also gathers the coupon for the holding of its day against what its printer counted.
    void VerificaCOORepetido(const uint8_t* registro);

    // The month's coupons gathered by VerificaCOORepetido, given up once, for the order of each printer's COOs
    // across the months.
    CCFConferenciaMovimento TomaConferencia() { return std::move(m_conferencia); }

protected:
    // A day file of coupons walked: the figures of its day's coupons, from their items, go to the holding of the day.
    void PeriodoPercorrido(const DescricaoArquivo& arquivo, uint32_t periodo, bool todos) override;

private:
    // A coupon of the day file being walked that belongs to that movement day, whose items give the day's figures.
    struct CupomDoDia {
        REG_CF_CUPOM registro;
        bool contado;  // by its printer
    };

    HRESULT VerificaCupons();
    void ConfereMovimento();

    PrimeirosDoPeriodo<NumeroCOO> m_numeros;
    CCFConferenciaMovimento m_conferencia;
    std::vector<CupomDoDia> m_cuponsDoDia;       // of the day file being walked
    CCFArqBufferCupom* m_tabelaDoDia = nullptr;  // its group, once a rule has opened it
};
