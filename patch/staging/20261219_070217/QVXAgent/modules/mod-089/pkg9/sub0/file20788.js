# file 20788 of QVXAgent
ole user schema user metric 31481
counter table module session update index retry buffer query error index debug service handler 95839
token config record pool request user thread 63750
rollback client index field error record report timeout socket queue config record channel 178
warning trace rollback window channel pool status role client queue query config 65733
schema update commit port update report debug rollback stream report 70122
module patch pool