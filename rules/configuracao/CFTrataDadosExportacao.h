#pragma once

#include "data/records/exportacao/CFDadosExportacao.h"
#include "rules/CFTrataDados.h"

enum class TipoCampoExportacao : uint8_t { Texto = 0, Numero = 1, Data = 2, Hora = 3 };

// The entry of the layout's screen that a refusal points at.
namespace CampoTelaExportacao {
enum : uint16_t { Codigo = 0, Campos = 1, Categorias = 2, Nome = 3, Tamanho = 5 };
}

// The rules of an export layout, and the fields that one can have.
class CCFTrataDadosExportacao : public CCFTrataDados {
public:
    bool ValidarGravacao(const CCFDadosExportacao* exportacao);

    // The layout's fields, in its order, and the other fields of coupons or of products.
    static void GetListasCampos(const CCFDadosExportacao* exportacao, CCFArray<CCFDadosExportacaoCampo>* disponiveis,
                                CCFArray<CCFDadosExportacaoCampo>* escolhidos, bool cupom);

    // An unknown field is a text without a name.
    static std::string GetNomeCampo(CampoExportacaoProduto::CamposProduto campo);
    static std::string GetNomeCampo(CampoExportacaoCupom::CamposCupom campo);
    static TipoCampoExportacao GetTipoCampo(CampoExportacaoProduto::CamposProduto campo);
    static TipoCampoExportacao GetTipoCampo(CampoExportacaoCupom::CamposCupom campo);

    // Of a delimited layout, the first field whose piece can hold the separator between the fields (an amount written
    // with its comma, a date or a time with a separator of its own), which would split it in two in every line; null
    // when there is none, and for a layout of fixed width.
    static const CCFDadosExportacaoCampo* CampoComSeparador(const CCFDadosExportacao& exportacao);
    // The refusal of such a layout, naming the field.
    static std::string TextoCampoComSeparador(const CCFDadosExportacao& exportacao,
                                              const CCFDadosExportacaoCampo& campo);
};
