/*
 * Converts shortcuts and export layouts between stored registers and interface records. Each
 * conversion resets the destination and then, save for the one-field category record, runs a field
 * list shared by both directions with source and destination swapped. Fields outside that list are
 * set afterwards or keep their initial value.
 */
#include "data/files/records/RegPsDefinicoes.h"

#include "base/text/CampoTexto.h"

namespace {

// The fields that cross both ways. They bear the same names in the two records, so each list serves both directions.

void CopiaAtalho(const auto& de, auto* para) {
    para->ulTela = de.ulTela;
    para->ulComando = de.ulComando;
    para->ucTecla = de.ucTecla;
    para->ucModificador = de.ucModificador;
    para->ucMostraAtalho = de.ucMostraAtalho;
}

void CopiaExportacao(const auto& de, auto* para) {
    para->cSeparador = de.cSeparador;
    // CopiaCampo takes the destination first, the reverse of the argument order of the functions
    // in this file.
    CopiaCampo(para->szCodigo, de.szCodigo);
    CopiaCampo(para->szNome, de.szNome);
    para->ucTipoExportacao = de.ucTipoExportacao;
    para->ucCancelados = de.ucCancelados;
}

void CopiaCampoExportado(const auto& de, auto* para) {
    para->ulCampo = de.ulCampo;
    para->usTamanho = de.usTamanho;
    para->usDecimais = de.usDecimais;
    para->ucVirgula = de.ucVirgula;
    para->ucFormatoDataHora = de.ucFormatoDataHora;
    para->cSeparadorDataHora = de.cSeparadorDataHora;
}

}  // namespace

void PsToReg(const _REG_CF_ATALHOPS& ps, REG_CF_ATALHO* reg) {
    *reg = {};
    CopiaAtalho(ps, reg);
    // Derived from the key on the way in: key 0 stores 1, any other key stores 0. RegToPs does not
    // hand it out.
    reg->ucSemTecla = ps.ucTecla == 0;
}

void RegToPs(uint32_t posicao, const REG_CF_ATALHO& reg, _REG_CF_ATALHOPS* ps) {
    *ps = {};
    CopiaAtalho(reg, ps);
    ps->ulPosicao = posicao;
}

void PsToReg(const _REG_CF_EXPORTACAOPS& ps, REG_CF_EXPORTACAO* reg) {
    *reg = {};
    CopiaExportacao(ps, reg);
}

void RegToPs(uint32_t posicao, const REG_CF_EXPORTACAO& reg, _REG_CF_EXPORTACAOPS* ps) {
    *ps = {};
    CopiaExportacao(reg, ps);
    // PsToReg does not store this value, so on the way out the caller supplies it.
    ps->ulPonteiroExportacao = posicao;
}

void PsToReg(const _REG_CF_EXPORTACAO_CAMPOPS& ps, REG_CF_EXPORTACAO_CAMPO* reg) {
    *reg = {};
    CopiaCampoExportado(ps, reg);
}

void RegToPs(const REG_CF_EXPORTACAO_CAMPO& reg, _REG_CF_EXPORTACAO_CAMPOPS* ps) {
    *ps = {};
    CopiaCampoExportado(reg, ps);
}

// The braces reset every field they do not name, so one assignment both clears and fills.
void PsToReg(const _REG_CF_EXPORTACAO_CATEGORIAPS& ps, REG_CF_EXPORTACAO_CATEGORIA* reg) {
    *reg = {.ulPonteiroCategoria = ps.ulPonteiroCategoria};
}

void RegToPs(const REG_CF_EXPORTACAO_CATEGORIA& reg, _REG_CF_EXPORTACAO_CATEGORIAPS* ps) {
    *ps = {.ulPonteiroCategoria = reg.ulPonteiroCategoria};
}
