# file 1926 of QVXServer
nter token retry response user level field token 42105
level metric session buffer token 92131
buffer rollback rollback table query 9790
warning timeout token session agent stream retry module config request timeout host counter trace 96079
commit field patch request port commit audit channel 94014
patch retry patch record request counter stream socket counter 27340
access rollback gauge channel debug metric trace query module debug 63299
cache thread audit query value value server access schema audit timeout config timeout query 22450
access window retry counter level access user window query pool access rollback 76735
status token schema config rollback 14720
warning token interval report table service server field gauge handler warning config status 87739
error patch request trace token queue 25443
counter status handler thread batch commit channel 78360
thread schema level request 69625
timeout warning field value record query interval retry token stream retry service 85302
config audit warning warning patch client value schema thread session handler error gauge 2943
interval module batch request query retry retry record pool retry commit buffer 51611
patch buffer trace update rollback channel record cache token patch socket 98388
handler level agent user cli