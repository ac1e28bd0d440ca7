#pragma once

#include <string>

#include "check/CFCheckRelacionamentos.h"

class CCFArqEx;

// One month of coupons compared with their items: nine totals of each coupon header against the sums of its items that
// were not cancelled. The items are those of the coupon's own day file, which is opened once for the day.
class CCFCheckRelacionamentosCupom : public CCFCheckRelacionamentos {
public:
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS& filtro) override;

private:
    struct Itens;

    HRESULT VerificaRelacionamentosMes();
    // False when a day file could not be opened, which ends the month's scan.
    bool VerificaArquivosCupomMes();
    void VerificaArquivoCupom(CCFArqEx& cupons, Itens& itens);
    void VerificaTotaisCupom(const REG_CF_CUPOM& cupom, Itens& itens);
};
