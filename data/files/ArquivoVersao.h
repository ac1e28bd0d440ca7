#pragma once

#include "base/Tipos.h"
#include "data/files/records/RegVersao.h"

struct CCFArqBufferMestre;

// The layouts that this build reads and writes.
inline constexpr REG_CF_VERSAO kVersaoAtual{
    .usVersaoECF = 11,
    .usVersaoMestre = 8,
    .usVersaoConexaoTalvo = 9,
    .usVersaoCupomFiscal = 5,
    .usVersaoIntegracao = 1,
    .usVersaoLog = 1,
    .usVersaoMapaResumo = 2,
    .usVersaoPVDAV = 3,
    .usVersaoRelatorio = 1,
};

// The families of files that are converted separately.
enum class FamiliaVersao : uint16_t {
    Mestre,
    ConexaoTalvo,
    CupomFiscal,
    Integracao,
    Log,
    MapaResumo,
    PVDAV,
    Relatorio
};

uint16_t GetVersaoFamilia(const REG_CF_VERSAO& versao, FamiliaVersao familia);

// The data against this build. One newer family outweighs any number of older ones.
enum class SituacaoVersao { Atual, Antiga, MaisNova };
SituacaoVersao ComparaVersao(const REG_CF_VERSAO& versao);

// These work on the version file of a started master table, and leave that file closed. Writers hold CF_MARCA_MESTRE.
[[nodiscard]] HRESULT LeArquivoVersao(CCFArqBufferMestre& tabela, REG_CF_VERSAO& versao);
// Msg::VersaoIncompativel, naming the version file that LeArquivoVersao read, for data newer than this build.
[[nodiscard]] HRESULT RecusaVersaoMaisNova(const CCFArqBufferMestre& tabela);
// With the current versions and today's date. A file that exists is left as it is.
[[nodiscard]] HRESULT CriaArquivoVersao(CCFArqBufferMestre& tabela);
[[nodiscard]] HRESULT GravaVersao(CCFArqBufferMestre& tabela, FamiliaVersao familia, uint16_t numero);
// Marks the data as a whole as current.
[[nodiscard]] HRESULT GravaVersaoECF(CCFArqBufferMestre& tabela);
