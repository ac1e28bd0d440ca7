#pragma once

// What travels beside the documents that are exchanged with the ERP. In every record of this folder a Ponteiro is the
// ERP's key, and the blocks are those of CFDonoERP.h.

#include <array>

#include "erp/records/RegistrosLigacao.h"

// The ERP's keys of a product's variant; 0 for no such dimension.
using GradeERP = std::array<uint16_t, 3>;

// How the ERP knows a document: by its integration record.
struct REG_DF_ORIGEM_INTEGRACAO {
    uint32_t PosicaoTalvo;
    uint32_t OperacaoTalvo;
    uint32_t MesAnoTalvo;  // serial
};
static_assert(sizeof(REG_DF_ORIGEM_INTEGRACAO) == 12);

// The document that another came from. To undo an invoice it is the integration record, and the month is yyyymm.
struct REG_DF_QUEM_GEROU {
    uint32_t Ponteiro;
    uint32_t MesAno;
    uint8_t Modulo;
    char Reservado[3];
};
static_assert(sizeof(REG_DF_QUEM_GEROU) == 12);

struct REG_DFCF_INTEGRACAO_ERRO {
    uint32_t CodigoErro;
    HRESULT Resultado;
    uint32_t QtdBytesMensagem;  // need not be set: the text ends at its zero
    uint8_t TipoErro;
    uint8_t ModuloIntegracao;
    char Reservado[2];
    char* Mensagem;
};
static_assert(sizeof(REG_DFCF_INTEGRACAO_ERRO) == 24);

struct REG_DFCF_INTEGRACAO_LISTA_ERRO {
    uint32_t Quantidade;
    char Reservado[4];
    REG_DFCF_INTEGRACAO_ERRO* Lista;
};
static_assert(sizeof(REG_DFCF_INTEGRACAO_LISTA_ERRO) == 16);

template <>
struct Blocos<REG_DFCF_INTEGRACAO_ERRO> {
    using R = REG_DFCF_INTEGRACAO_ERRO;
    static constexpr std::tuple lista{Texto{&R::QtdBytesMensagem, &R::Mensagem}};
};

// The shape of every envelope that is `Quantidade` elements at `Lista`.
template <class R>
struct BlocosDeListaERP {
    static constexpr std::tuple lista{Filhos{&R::Quantidade, &R::Lista}};
};

template <>
struct Blocos<REG_DFCF_INTEGRACAO_LISTA_ERRO> : BlocosDeListaERP<REG_DFCF_INTEGRACAO_LISTA_ERRO> {};

// The identification of this program.
struct REG_DF_INFO {
    char MD5[34];
    uint8_t PossuiMD5;
    char Reservado[5];
};
static_assert(sizeof(REG_DF_INFO) == 40);

// ---- Tax files

struct REG_DFCF_CONVENIO_5795_V09 {
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t PonteiroFilial;
    uint16_t CodigoConvenio;
    uint16_t CodigoNatureza;
    uint16_t CodigoFinalidade;
    char Laudo[12];
    char Reservado[2];
};
static_assert(sizeof(REG_DFCF_CONVENIO_5795_V09) == 32);

struct REG_DFCF_COTEPE_0908_V09 {
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t PonteiroFilial;
    uint8_t Perfil;
    uint8_t FinalidadeArquivo;
    char Laudo[12];
    char Reservado[2];
};
static_assert(sizeof(REG_DFCF_COTEPE_0908_V09) == 28);

namespace TipoArquivoGerador {
enum : uint16_t {
    Sped = 1,
    Sintegra = 2,
    Registro1600 = 3,
    InicioOperacaoECF = 999,  // no file: the day on which the branch's printers began to operate
};
}

struct REG_DF_GERADOR_ARQUIVO_PARAMETROS_V08 {
    uint32_t DataInicial;
    uint32_t DataFinal;
    char Reservado[4];
    uint16_t PonteiroFilial;
    uint16_t TipoArquivo;  // TipoArquivoGerador
    uint8_t PerfilOuNatureza;
    uint8_t Finalidade;
    uint8_t LeiauteKR;  // 1 chooses that layout for Registro1600
};
static_assert(offsetof(REG_DF_GERADOR_ARQUIVO_PARAMETROS_V08, LeiauteKR) == 18);

struct REG_DF_GERADOR_ARQUIVO_NOME_GERADO {
    char Nome[256];
};
