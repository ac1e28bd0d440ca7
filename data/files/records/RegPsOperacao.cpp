/*
 * Converts the printer counter log, the synchronisation monitor, and operator changes with their
 * payments between stored and interface records. Each function clears its destination, copies the
 * shared fields and only then sets what comes from elsewhere, such as a position or key passed by
 * the caller. That order matters, since a later step may replace a copied value.
 */
#include "data/files/records/RegPsOperacao.h"

#include "base/text/CampoTexto.h"

namespace {

// The fields that cross both ways. They bear the same names in the two records, so each list serves both directions.

void CopiaLogCOO(const auto& de, auto* para) {
    para->vGrandeTotal = de.vGrandeTotal;
    para->vVendaBrutaAtual = de.vVendaBrutaAtual;
    para->vVendaBrutaUltimaRedZ = de.vVendaBrutaUltimaRedZ;
    para->ulNumeroCOO = de.ulNumeroCOO;
    para->ulNumeroCCF = de.ulNumeroCCF;
    para->ulNumeroGNF = de.ulNumeroGNF;
    para->ulNumeroCDC = de.ulNumeroCDC;
    para->ulNumeroCRO = de.ulNumeroCRO;
    para->ulNumeroGRG = de.ulNumeroGRG;
    para->ulDataMovimentacao = de.ulDataMovimentacao;
    para->ulDataRegistro = de.ulDataRegistro;
    para->ulHoraRegistro = de.ulHoraRegistro;
    para->ulPonteiroECF = de.ulPonteiroECF;
    para->usTipoOperacao = de.usTipoOperacao;
    CopiaCampo(para->szNumeroSerial, de.szNumeroSerial);
    // Carried in both directions, but on the way to storage PsToReg replaces it straight after
    // this copy.
    para->cIntegradoBaseCentral = de.cIntegradoBaseCentral;
    para->cOrigemBaseCentral = de.cOrigemBaseCentral;
    para->ulNumeroCRZ = de.ulNumeroCRZ;
}

void CopiaTrocaOperador(const auto& de, auto* para) {
    para->vGrandeTotal = de.vGrandeTotal;
    para->vVendaBrutaAtual = de.vVendaBrutaAtual;
    para->vVendaLiquidaAtual = de.vVendaLiquidaAtual;
    para->vSuprimento = de.vSuprimento;
    para->vSangria = de.vSangria;
    para->vTroco = de.vTroco;
    para->ulNumeroCOO = de.ulNumeroCOO;
    para->ulPonteiroECF = de.ulPonteiroECF;
    para->ulPonteiroUsuarioAnterior = de.ulPonteiroUsuarioAnterior;
    para->ulPonteiroUsuarioAtual = de.ulPonteiroUsuarioAtual;
    para->ulDataTroca = de.ulDataTroca;
    para->ulHoraTroca = de.ulHoraTroca;
    // Unlike in the counter log, this flag is stored just as ps holds it, so the caller must set
    // it before PsToReg.
    para->cIntegradoBaseCentral = de.cIntegradoBaseCentral;
}

void CopiaPagamento(const auto& de, auto* para) {
    para->vValor = de.vValor;
    para->ulPonteiroFormaPagto = de.ulPonteiroFormaPagto;
}

}  // namespace

void PsToReg(const _REG_CF_CTRL_EMISSOR_ECFPS& ps, bool baseLocal, REG_CF_LOG_COO* reg) {
    *reg = {};
    CopiaLogCOO(ps, reg);
    // Must come after the shared copy, which has just brought in the value from ps. With baseLocal
    // true the field becomes 0, with false it becomes 1, whatever ps said.
    reg->cIntegradoBaseCentral = !baseLocal;
}

void RegToPs(uint32_t posicao, const REG_CF_LOG_COO& reg, _REG_CF_CTRL_EMISSOR_ECFPS* ps) {
    *ps = {};
    CopiaLogCOO(reg, ps);
    // The position is not part of the stored record, so the caller supplies it; PsToReg does not
    // carry it back.
    ps->ulPosicao = posicao;
}

void RegToPs(const REG_CF_MONITORAMENTO_SINCRONIZACAO& reg, _REG_CF_MONITORAMENTO_SINCRONIZACAOPS* ps) {
    // The two records begin with the same fields, at the same offsets.
    constexpr size_t kBytes = offsetof(REG_CF_MONITORAMENTO_SINCRONIZACAO, cReservado);
    // Compares only where the shared part ends. Reordering fields before that point must be done
    // in both records alike.
    static_assert(kBytes == offsetof(_REG_CF_MONITORAMENTO_SINCRONIZACAOPS, cFiller));
    *ps = {};
    // Stops before the reserved bytes, so cFiller keeps the zeros set above.
    std::memcpy(ps, &reg, kBytes);
}

void PsToReg(const _REG_CF_TROCA_OPERADORPS& ps, REG_CF_TROCA_OPERADOR* reg) {
    *reg = {};
    CopiaTrocaOperador(ps, reg);
}

void RegToPs(uint64_t chave, const REG_CF_TROCA_OPERADOR& reg, _REG_CF_TROCA_OPERADORPS* ps) {
    *ps = {};
    CopiaTrocaOperador(reg, ps);
    // The key comes from the caller, as the stored fields do not include it.
    ps->ulChaveComposta = chave;
}

void PsToReg(const _REG_CF_TROCA_OPERADOR_PAGTOPS& ps, REG_CF_TROCA_OPERADOR_PAGTO* reg) {
    *reg = {};
    CopiaPagamento(ps, reg);
}

void RegToPs(const REG_CF_TROCA_OPERADOR_PAGTO& reg, _REG_CF_TROCA_OPERADOR_PAGTOPS* ps) {
    *ps = {};
    CopiaPagamento(reg, ps);
}
