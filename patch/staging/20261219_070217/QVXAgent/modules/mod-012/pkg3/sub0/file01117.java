# file 1117 of QVXAgent
warning error metric debug host service thread 77132
service window service request server patch 25217
counter window module server client 24607
batch config port host server gauge rollback 83926
socket agent report response buffer index retry client index agent query field thread 3039
query level level port window update retry thread timeout retry module queue channel 66764
timeout metric thread warning token report thread pool request port queue status config batch 82672
module update field thread buffer buffer field level window debug channel socket trace 32964
error audit schema service field thread user reco