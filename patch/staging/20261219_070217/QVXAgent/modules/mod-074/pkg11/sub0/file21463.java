# file 21463 of QVXAgent
gauge host server request schema commit stream access debug thread 66510
token interval gauge patch socket cache buffer table token role window service 85194
pool access queue table channel thread stream gauge 82632
batch record module query batch batch session interval config role token 28974
interval window query session service 62400
host response handler index 99071
response debug level retry access record handler socket access rollback 83017
thread token channel schema session config batch value interval status gauge 2063
service record client handler 43329
commit port warning error thread client rollback 47840
audit host update access schema warning module error agent socket window status servi