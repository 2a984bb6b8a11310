# file 7929 of QVXServer
module debug 63299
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
handler level agent user client report cache table 52998
counter buffer gauge metric request access gauge 58914
timeout error response access debug 15297
stream batch report schema access stream report socket server queue buffer 58480
record response queue level debug 25082
port timeout buffer port audit stream query patch timeout client session index debug 64180
metric module batch buffer channel 67389
client trace level response module 23777
host session queue module level window response socket queue port 99662
patch agent access handler cache commit client commit report role interval value metric socket 25977
socket rollback access role debug error debug channel batch handler warning metric 62020
debug stream report session interval status handler 90918
patch port buffer servi