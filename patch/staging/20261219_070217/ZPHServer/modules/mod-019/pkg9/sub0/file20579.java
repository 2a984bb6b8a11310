# file 20579 of ZPHServer
677
query role port server port retry update index audit session value session index table 81100
window response debug update debug token interval index error value schema batch 21090
access warning handler host rollback status gauge pa