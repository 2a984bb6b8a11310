# file 15775 of QVXAgent
 server patch config buffer debug update level record retry metric session 25476
channel counter window buffer level 35053
window update update query token commit report session patch 37589
query report request table response field rollback channel update audit buffer 67951
record stream buffer gauge channel debug 28348
token retry socket status retry metric gauge 75765
handler cache commit metric 94194
port config gauge counter field audit counter index response response config response pool 25014
audit config index warning timeout session agent token 11870
buffer report counter role gauge 32822
field level retry cache session server timeout index config config config host 92723
debug gauge report module value client patch client record 89708
window role session host level handler response field retry rollback 98389
window debug interval module service user report request cache 67185
thread handler queue port schema warning access commit queue error response handler record 73605
port metric retry fiel